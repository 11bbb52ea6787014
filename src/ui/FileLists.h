#pragma once

#include <string>

#include "ui/Lists.h"

namespace ui {

// The names of one folder's files that match a pattern ("*.txt"), sorted without regard to case.
class FileList : public ListBox {
public:
    FileList(Form& f, std::string name, Control* container = nullptr);
    const std::string& path() const { return m_path; }
    // Changing the folder or pattern reads the folder again; fires nothing.
    void setPath(const std::string& p);
    const std::string& pattern() const { return m_pattern; }
    void setPattern(const std::string& p);
    void refresh();
    std::string fileName() const { return text(); }

private:
    std::string m_path, m_pattern = "*.*";
};

// The sub-folders of a folder; Change fires when the path changes.
class DirList : public ListBox {
public:
    DirList(Form& f, std::string name, Control* container = nullptr);
    const std::string& path() const { return m_path; }
    void setPath(const std::string& p);
    void refresh();
    // A person opening one of the listed sub-folders.
    void userOpen(int index);

    Handler Change;

private:
    std::string m_path;
};

// The drives of the machine ("c:" ...); Change fires when the drive changes.
class DriveList : public ComboBox {
public:
    DriveList(Form& f, std::string name, Control* container = nullptr);
    std::string drive() const { return text(); }
    void setDrive(const std::string& d) { setText(d); }
    void refresh();
    // Picking a drive changes it: Change fires, as for any change of the drive.
    void userPick(int index) override;
};

}  // namespace ui
