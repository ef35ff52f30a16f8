/*
 * Describes how a drawn pixel mixes with the one beneath: each side is multiplied by its factor,
 * then the equation joins the two products. Colour and alpha have separate settings, and the
 * shorter constructors delegate to the six-argument one.
 */
#pragma once

namespace sf {

struct BlendMode {
    enum Factor {
        Zero,
        One,
        SrcColor,
        OneMinusSrcColor,
        DstColor,
        OneMinusDstColor,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstAlpha,
        OneMinusDstAlpha
    };

    // Subtract takes the destination from the source, ReverseSubtract the source from the
    // destination.
    enum Equation { Add, Subtract, ReverseSubtract };

    // constexpr, so that the modes below are ready before any other static object needs them.
    constexpr BlendMode()
        : BlendMode(SrcAlpha, OneMinusSrcAlpha, Add, One, OneMinusSrcAlpha, Add)
    {
    }
    // Alpha gets the colour's factors too, so (SrcAlpha, OneMinusSrcAlpha) differs from the
    // default mode: alpha 0.5 over an opaque pixel gives 0.25 + 0.5 = 0.75, where the default's
    // One gives 0.5 + 0.5 = 1.
    constexpr BlendMode(Factor sourceFactor, Factor destinationFactor, Equation blendEquation = Add)
        : BlendMode(sourceFactor, destinationFactor, blendEquation, sourceFactor, destinationFactor, blendEquation)
    {
    }
    constexpr BlendMode(Factor colorSourceFactor, Factor colorDestinationFactor, Equation colorBlendEquation,
                        Factor alphaSourceFactor, Factor alphaDestinationFactor, Equation alphaBlendEquation)
        : colorSrcFactor(colorSourceFactor),
          colorDstFactor(colorDestinationFactor),
          colorEquation(colorBlendEquation),
          alphaSrcFactor(alphaSourceFactor),
          alphaDstFactor(alphaDestinationFactor),
          alphaEquation(alphaBlendEquation)
    {
    }

    Factor colorSrcFactor;
    Factor colorDstFactor;
    Equation colorEquation;
    Factor alphaSrcFactor;
    Factor alphaDstFactor;
    Equation alphaEquation;
};

bool operator==(const BlendMode& left, const BlendMode& right);
bool operator!=(const BlendMode& left, const BlendMode& right);

extern const BlendMode BlendAlpha;
extern const BlendMode BlendAdd;
extern const BlendMode BlendMultiply;
extern const BlendMode BlendNone;

} // namespace sf
