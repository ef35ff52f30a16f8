/*
 * Defines the ready-made blend modes, their comparison and the constructors of the states a draw
 * takes; what a constructor is not given falls back to alpha blending, no texture and no shader.
 */
#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/RenderStates.hpp>

namespace sf {

// Alpha uses One where colour uses SrcAlpha, so drawing over an opaque pixel leaves it opaque:
// source alpha 128 gives 128 + 127 = 255.
constexpr BlendMode BlendAlpha(BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha, BlendMode::Add, BlendMode::One,
                               BlendMode::OneMinusSrcAlpha, BlendMode::Add);
constexpr BlendMode BlendAdd(BlendMode::SrcAlpha, BlendMode::One, BlendMode::Add, BlendMode::One, BlendMode::One,
                             BlendMode::Add);
// Source times destination, with nothing of the destination added on top.
constexpr BlendMode BlendMultiply(BlendMode::DstColor, BlendMode::Zero);
constexpr BlendMode BlendNone(BlendMode::One, BlendMode::Zero);

// All six parts must match; the rasteriser picks its shorter paths for BlendNone and BlendAlpha by
// this test.
bool operator==(const BlendMode& left, const BlendMode& right)
{
    return left.colorSrcFactor == right.colorSrcFactor && left.colorDstFactor == right.colorDstFactor &&
        left.colorEquation == right.colorEquation && left.alphaSrcFactor == right.alphaSrcFactor &&
        left.alphaDstFactor == right.alphaDstFactor && left.alphaEquation == right.alphaEquation;
}

bool operator!=(const BlendMode& left, const BlendMode& right)
{
    return !(left == right);
}

// The blend modes are constexpr, so BlendAlpha already has its value when this constructor runs at
// start-up.
const RenderStates RenderStates::Default;

RenderStates::RenderStates()
    : blendMode(BlendAlpha),
      texture(nullptr),
      shader(nullptr)
{
}

RenderStates::RenderStates(const BlendMode& theBlendMode)
    : blendMode(theBlendMode),
      texture(nullptr),
      shader(nullptr)
{
}

RenderStates::RenderStates(const Transform& theTransform)
    : blendMode(BlendAlpha),
      transform(theTransform),
      texture(nullptr),
      shader(nullptr)
{
}

RenderStates::RenderStates(const Texture* theTexture)
    : blendMode(BlendAlpha),
      texture(theTexture),
      shader(nullptr)
{
}

RenderStates::RenderStates(const Shader* theShader)
    : blendMode(BlendAlpha),
      texture(nullptr),
      shader(theShader)
{
}

RenderStates::RenderStates(const BlendMode& theBlendMode, const Transform& theTransform, const Texture* theTexture,
                           const Shader* theShader)
    : blendMode(theBlendMode),
      transform(theTransform),
      texture(theTexture),
      shader(theShader)
{
}

} // namespace sf
