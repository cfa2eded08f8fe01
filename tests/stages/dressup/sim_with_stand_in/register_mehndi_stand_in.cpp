// Links into the dress-up test simulator only: the hand mehndi stage opens the stand-in stage,
// which logs the stage number it was opened as, so a finished dress-up shows where it leads.
#include "app/routing.h"
#include "tests/screens/stage_fixture/test_stage.h"

namespace {

const bool registered = [] {
    overrideRoute(Route::HandMahendi, &TestStage::createScene<4>);
    return true;
}();

}  // namespace
