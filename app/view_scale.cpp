#include "app/view_scale.h"

#include "app/app_delegate.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/core/node.h"

void viewScale(eng::Node* node) {
    if (!node) return;
    AppDelegate::GetBannerHeight(node);
    auto* check = eng::Sequence::create({eng::DelayTime::create(1.0f),
                                         eng::CallFunc::create([node] { AppDelegate::GetBannerHeight(node); })});
    node->runAction(eng::RepeatForever::create(check));
}
