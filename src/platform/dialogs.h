#pragma once
// Open, save and print dialogs as components; they go through the services, so tests script them.
#include <filesystem>

#include "platform/components.h"

class TOpenDialog : public TComponent {
public:
    using TComponent::TComponent;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;  // in: suggested name; out: the full path chosen
    QString DefaultExt;
    QString Title;
    std::filesystem::path InitialDir;
    // True when the user chose a file.
    virtual bool Execute();
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    // True when the user chose a usable name: never one holding a wildcard.
    bool Execute() override;
};

class TPrintDialog : public TComponent {
public:
    using TComponent::TComponent;
    bool Execute();
};
