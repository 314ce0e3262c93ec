// The device fixture with print jobs going to the recording destination:
// each test starts with no job recorded and no failing step, and the
// destination maker of before is put back afterwards.
#pragma once
#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"
#include "plotutil/tests/device/device_fixture.h"

class RecordingQueueFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        previous_ = velko::printqueue::set_destination_maker(velko::printqueue::make_recording_destination);
        velko::printqueue::recorded_jobs().clear();
    }
    void TearDown() override {
        velko::printqueue::recording_fail_at(velko::printqueue::Step::kNone);
        velko::printqueue::recorded_jobs().clear();
        velko::printqueue::set_destination_maker(previous_);
        DeviceFixture::TearDown();
    }
    velko::printqueue::DestinationMaker previous_ = nullptr;
};
