// The one open document, kept by the document services. Only
// document_services.cpp and the test-support library (commands/testing)
// include this.
#pragma once

#include <memory>

#include "commands/gui/document/text_document.h"

std::unique_ptr<TextDocument> &open_document_slot();
