#include "app/provider/api_provider_base.h"

#include "app/network/api_parser.h"
#include "app/network/backend.h"

// The endpoints are in endpoints/, a file for each area.

namespace quarn {

ApiProviderBase::ApiProviderBase(Backend& backend)
    : m_backend(backend), m_parser(std::make_unique<ApiParser>(backend.http(), *this)) {}

ApiProviderBase::~ApiProviderBase() = default;

} // namespace quarn
