// Links into the spa test simulator only: the stages after the spa open the stand-in stage, which
// logs the stage number it was opened as.
#include "app/routing.h"
#include "tests/screens/stage_fixture/test_stage.h"

namespace {

const bool registered = [] {
    overrideRoute(Route::Mackup, &TestStage::createScene<2>);
    overrideRoute(Route::Dressup, &TestStage::createScene<3>);
    overrideRoute(Route::HandMahendi, &TestStage::createScene<4>);
    return true;
}();

}  // namespace
