/*
 * Puts the signature card into a form field and keeps what was drawn there. A finished signature
 * comes back from the card, is cropped, stored in m_drawn and passed to the owner. The validator
 * gets m_drawn and not the stored picture, and its text returns as the card's error colour and the
 * line beneath.
 */
#include "app/widgets/signature/signature_form_field.h"

#include "app/widgets/signature/signature_card.h"
#include "ui/controls/form.h"
#include "ui/kit.h"
#include "ui/pictures/image_transform.h"

namespace quarn {
namespace {

class SignatureFieldState : public State<SignatureFormField> {
    Element build() override {
        return FormField{
            .validator =
                [this] { return props().validator ? props().validator(m_drawn) : QString(); },
            .builder = [this](const QString& error) { return card(error); },
        };
    }

    Element card(const QString& error) {
        const QColor errorColor = error.isEmpty() ? QColor() : colors().error;
        return Column{
            DynamicSignatureCard{.title = props().title,
                                 .imageUrl = props().imageUrl,
                                 .bytes = props().bytes,
                                 .enabled = props().enabled,
                                 .errorColor = errorColor,
                                 .onChanged =
                                     [self = QPointer(this)](const QByteArray& png) {
                                         // The QPointer is null once this state is destroyed, so a
                                         // signature that arrives later is dropped.
                                         if (self)
                                             launch(self->accept(png));
                                     }},
            when(!error.isEmpty(),
                 Padding{{12, 4, 0, 0}, Text{error, TextStyle::bodySmall.withColor(errorColor)}}),
        };
    }

    Task<> accept(QByteArray png) {
        // Without a cropped result the earlier drawing stays and the owner hears nothing.
        if (const auto cropped = co_await cropTransparentSpace(png)) {
            setState(m_drawn, cropped);
            props().onChanged(*cropped);
        }
    }

    std::optional<QByteArray> m_drawn;
};

} // namespace

StatePtr SignatureFormField::createState() const {
    return std::make_unique<SignatureFieldState>();
}

} // namespace quarn
