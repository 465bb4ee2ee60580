#pragma once

#include "app/widgets/signature/signature_screen.h"
#include "core/notifier.h"
#include "ui/tree/component.h"

namespace quarn {

/// Which of a page's signers has the pad. Nobody else gets it until that one has ended.
class SignerSelection : public Notifier {
public:
    bool isActive(const QString& key) const { return m_active == key; }
    void select(const QString& key);
    void cancel();

private:
    std::optional<QString> m_active;
};

/// One person's signature on a lesson's page. A tap takes a new one: on the signature pad if one
/// was attached when the block appeared, else on the screen.
struct SignatureCardWrapperLegacy {
    /// The stored signature, if there is one.
    QString imageUrl;
    QString firstname;
    QString surname;
    QString signerKey;
    SignerSelection* selection = nullptr;
    SignatureCallback onSave;

    StatePtr createState() const;
};

} // namespace quarn
