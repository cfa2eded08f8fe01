/*
 * Applies the banner check to a node now and on a repeating timer; the direct call is needed
 * because the repeated sequence starts with its delay.
 */
#include "app/view_scale.h"

#include "app/app_delegate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/node.h"

void viewScale(eng::Node* node) {
    if (!node) return;
    AppDelegate::GetBannerHeight(node);
    auto* check = eng::Sequence::create({eng::DelayTime::create(1.0f),
                                         eng::CallFunc::create([node] { AppDelegate::GetBannerHeight(node); })});
    node->runAction(eng::RepeatForever::create(check));
}
