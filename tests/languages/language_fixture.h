#pragma once
// The windows before the program's initialisation (the introduction showing, Tag 0), with
// scripted services; every test leaves the interface in French with the introduction's state.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "game/main_window.h"
#include "game/startup_fixture.h"
#include "languages/caption_table.h"
#include "languages/language_switch.h"
#include "languages/state_captions.h"

// Every caption the user can see, by window and component name, with the menus' check marks.
using CaptionSnapshot = std::map<std::string, QString>;

inline void collectCaptions(const std::string& prefix, const TComponent& owner, CaptionSnapshot& out) {
    for (const auto& c : owner.Components()) {
        const std::string key = prefix + "/" + c->Name();
        if (auto* item = dynamic_cast<const TMenuItem*>(c.get()))
            out[key] = item->Caption() + (item->Checked() ? "[x]" : "[ ]");
        else if (auto* control = dynamic_cast<const TControl*>(c.get()))
            out[key] = control->Caption();
        collectCaptions(key, *c, out);
    }
}

inline CaptionSnapshot snapshotCaptions() {
    CaptionSnapshot out;
    for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
                        static_cast<TForm*>(Form4)}) {
        out[form->Name()] = form->Caption();
        collectCaptions(form->Name(), *form, out);
    }
    return out;
}

struct LanguageFixture : ::testing::Test {
    TForm1* f = program(false);
    std::filesystem::path folder = savedDir;  // the program folder

    void SetUp() override {
        scripted().boxes.clear();
        scripted().helpFiles.clear();
        scripted().helpCommands.clear();
        ASSERT_EQ(0, f->Tag) << "these tests run before the program's initialisation";
    }
    void TearDown() override {
        f->Tag = 0;
        Button5Click(f, nullptr);
        for (PanelState s : {PanelState::BoardNotTurned, PanelState::PlayersTurn, PanelState::ComputerBlack})
            f->panel(statePanelName(s))->setCaption(stateCaption(s, French));
        scripted().boxes.clear();
    }

    // Only the given language item checked (-1: none).
    void checkOnly(int language) {
        for (int i = 0; i < 6; ++i) f->item(languageMenuItems[i])->setChecked(i == language);
    }
    QString caption(const char* name) const { return f->control(name)->Caption(); }
    QString menu(const char* name) const { return f->item(name)->Caption(); }
};
