/*
 * Shows a signature on a titled card in three layers: a frame, a display that chooses the image
 * for it, and a card that opens the signature screen when tapped.
 */
#include "app/widgets/signature/signature_card.h"

#include "ui/kit.h"
#include "ui/pictures/simple_network_image.h"

namespace quarn {

Element SignatureCard::build(Context& context) const {
    const ColorScheme& colors = context.colors();
    // A valid `titleColor` wins over this one, even on a disabled card.
    const QColor plain = enabled ? colors.onSurfaceVariant : withOpacity(colors.onSurface, 0.38);
    return Box{
        .color = colors.surfaceContainerHighest,
        .radii = 12,
        .padding = 8,
        .child =
            Column{
                {.spacing = 8},
                Text{.text = title,
                     .style =
                         TextStyle::bodySmall.withColor(titleColor.isValid() ? titleColor : plain),
                     .maxLines = 1},
                AspectRatio{0.75, Box{.color = Colors::white,
                                      .radii = 8,
                                      .padding = 8,
                                      .alignment = Alignment::center,
                                      .child = image}},
            },
    };
}

Element SignatureCardDisplay::build(Context&) const {
    // Bytes in memory take precedence over the address. With neither, the element stays empty and
    // the white field is blank.
    Element image;
    if (bytes)
        image = Picture{.source = PictureSource::memory(*bytes), .fit = Fit::scaleDown};
    else if (!imageUrl.isEmpty())
        image = SimpleNetworkImage{.url = imageUrl, .fit = Fit::scaleDown};
    return SignatureCard{image, title, enabled, titleColor};
}

Element DynamicSignatureCard::build(Context&) const {
    // A disabled card is returned without the container that opens the screen, and without the
    // error colour.
    if (!enabled)
        return SignatureCardDisplay{imageUrl, bytes, title, false};
    return AnimatedHeroContainer{
        .page = SignatureScreen{title, onChanged},
        .radii = 12,
        .child = SignatureCardDisplay{imageUrl, bytes, title, true, errorColor}};
}

} // namespace quarn
