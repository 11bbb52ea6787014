#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/AllScreens.h"
#include "reset/ResetAllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace test {

using Items = std::vector<std::string>;
using rl::ResetVariant;

inline const std::vector<ResetVariant> kVariants = {
    ResetVariant::NB, ResetVariant::NK, ResetVariant::QR, ResetVariant::SR,
    ResetVariant::LY, ResetVariant::LN, ResetVariant::OD, ResetVariant::PD};

inline std::string nameOf(ResetVariant v)
{
    static const char* names[] = {"NB", "NK", "QR", "SR", "LY", "LN", "OD", "PD"};
    return names[static_cast<int>(v)];
}

// Every Click and Change a value write can raise, on every screen made so far.
inline void forEachHandler(rl::Program& program,
                           const std::function<void(ui::Control&, const char*, ui::Handler&)>& f)
{
    for (ui::Form* form : program.loadedForms())
        for (ui::Control* c : form->controls()) {
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                f(*c, "Change", t->Change);
                f(*c, "Click", t->Click);
            } else if (auto* b = dynamic_cast<ui::CheckBox*>(c)) {
                f(*c, "Click", b->Click);
            } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                f(*c, "Click", o->Click);
            } else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
                f(*c, "Click", l->Click);
            } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
                f(*c, "Change", cb->Change);
                f(*c, "Click", cb->Click);
            }
        }
}

// A program with every screen made, on the demo database.
class ResetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tp = std::make_unique<TestProgram>(Options{.db = &Database::sqliteDemo()->runner()});
        program().start();
        for (const std::string& name : rl::Program::screenNames())
            program().form(name);
    }

    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }

    void setMode(bool standAlone)
    {
        silently([&] { program().frmLogon().chkStandAlone.setValue(standAlone ? 1 : 0); });
    }

    // Sets up a state as earlier steps left it, without running any handler.
    void silently(const std::function<void()>& step)
    {
        std::vector<std::pair<ui::Handler*, ui::Handler>> saved;
        forEachHandler(program(), [&](ui::Control&, const char*, ui::Handler& h) {
            saved.emplace_back(&h, h);
            h = nullptr;
        });
        step();
        for (auto& [h, original] : saved)
            *h = original;
    }

    // The handlers that run during `step`, each as "frmX.field_Event", indented by how deep it
    // runs inside another.
    Items handlersDuring(const std::function<void()>& step)
    {
        auto log = std::make_shared<Items>();
        auto depth = std::make_shared<int>(0);
        std::vector<std::pair<ui::Handler*, ui::Handler>> saved;
        forEachHandler(program(), [&](ui::Control& c, const char* event, ui::Handler& h) {
            if (!h)
                return;
            saved.emplace_back(&h, h);
            const std::string name = c.form().name() + "." + c.name() + "_" + event;
            h = [log, depth, name, inner = h] {
                log->push_back(std::string(2 * *depth, ' ') + name);
                ++*depth;
                inner();
                --*depth;
            };
        });
        step();
        for (auto& [h, original] : saved)
            *h = original;
        return *log;
    }

    void reset(ResetVariant v) { rl::ResetAllScreens(program(), v); }

    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
