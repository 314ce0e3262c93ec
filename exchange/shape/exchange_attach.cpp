// The shape layer's start-up.
#include "exchange/shape/exchange_attach.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include "commands/settings/shape_settings.h"
#include "exchange/shape/shape_model_files.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_services.h"
#include "exchange/shape/shape_state.h"
#include "model/store/model_stack.h"

namespace {

void silence_messenger() {
    const Handle(Message_Messenger) &messenger = Message::DefaultMessenger();
    Message_SequenceOfPrinters &printers = messenger->ChangePrinters();
    printers.Clear();
}

}  // namespace

void exchange_attach() {
    silence_messenger();
    shape_model_files_attach();
    shape_services_attach();
    model_store_hooks().shape_registry_select_slot = shape_registry_select_slot;
    ShapeSettingHooks &s = shape_setting_hooks();
    s.set_cpar = SAL_SetCpar;
    s.set_dtol = SAL_SetDtol;
    s.set_linu = SAL_SetLinU;
    s.set_linv = SAL_SetLinV;
    s.set_ctol = SAL_SetCtol;
    s.set_purgetriang = SAL_SetPurgeTriang;
    s.set_sils = SAL_SetAuxSwitch;
    s.reset = SAL_Reset;
}
