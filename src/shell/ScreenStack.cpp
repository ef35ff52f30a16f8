/*
 * Routes keys and drawing to the topmost open layer, or to the current screen when no layer is
 * open. Queries, events and drawing all go through topLayer, which drops closed layers first, so a
 * layer closes just by clearing its open flag.
 */
#include "shell/ScreenStack.hpp"

namespace mog {

ScreenStack::ScreenStack(std::array<std::unique_ptr<Module>, 4>& modules, const std::int32_t& currentModule)
    : modules(modules),
      currentModule(currentModule)
{
}

Layer* ScreenStack::topLayer()
{
    // Only the top end is trimmed: a closed layer under an open one stays until that one closes
    // too.
    while (!layers.empty() && !layers.back()->open)
        layers.pop_back();
    return layers.empty() ? nullptr : layers.back();
}

const KeyOwner& ScreenStack::keyOwner()
{
    if (Layer* top = topLayer())
        return top->keyOwner;
    return modules[currentModule]->keyOwner;
}

bool ScreenStack::standsStill()
{
    return topLayer() != nullptr;
}

bool ScreenStack::onAMenu()
{
    return topLayer() || (currentModule != Quit && modules[currentModule]->showsAMenu());
}

void ScreenStack::open(Layer& layer)
{
    layer.open = true;
    layers.push_back(&layer);
}

bool ScreenStack::handleEvent(const sf::Event& event)
{
    if (Layer* top = topLayer()) {
        top->handleEvent(event);
        return true;
    }
    // currentModule is read after the screen has handled the event, since handling it may have set
    // Quit.
    return !modules[currentModule]->handleEvent(event) && currentModule != Quit;
}

void ScreenStack::draw(sf::RenderTarget& canvas)
{
    if (Layer* top = topLayer())
        top->draw(canvas);
    else
        modules[currentModule]->draw(canvas);
}

} // namespace mog
