// Links into the test simulator only: every stage route opens the stand-in stage.
#include "app/routing.h"
#include "tests/screens/stage_fixture/test_stage.h"

namespace {

const bool registered = [] {
    overrideRoute(Route::Spa, &TestStage::createScene<1>);
    overrideRoute(Route::Mackup, &TestStage::createScene<2>);
    overrideRoute(Route::Dressup, &TestStage::createScene<3>);
    overrideRoute(Route::HandMahendi, &TestStage::createScene<4>);
    return true;
}();

}  // namespace
