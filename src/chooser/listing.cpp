/*
 * Rebuilds the chooser's list in a fixed order: drives, the path to the folder, then the folder's
 * contents. The drives stay at the front between calls, and drive_count marks where the rest is
 * cut off and read anew. Names come from a temporary list file, pass through checked_entry, and
 * are sorted once all are in. Steps along the way move the progress bar, and path and contents
 * stop at max_chooser_entries.
 */
#include "chooser/listing.h"

#include "chooser/chooser_drawing.h"
#include "chooser/file_checks.h"
#include "engine/drives.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/paths.h"
#include "engine/text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int max_drive_count = 27;

void add_entry(ChooserState& state, RowKind kind, const std::string& name) {
    state.entries.push_back({kind, name, name, ""});
}

void add_drives(ChooserState& state, bool with_labels) {
    for (const std::string& root : driveroots()) {
        // This runs only on an empty list, so the list's size is the number of drives so far.
        if (std::ssize(state.entries) == max_drive_count)
            break;
        add_entry(state, RowKind::drive, root);
        // Only the caption gets the label. file_name stays the bare root, which root_of_folder and
        // add_root compare with.
        if (with_labels)
            state.entries.back().caption += ' ' + drivevolumelabel(root);
        chooser_progress_step(state);
    }
    state.drive_count = state.last() + 1;
}

// Volumes are mounted inside "/", so the folder's drive is the innermost one that holds it.
std::string root_of_folder(const ChooserState& state) {
    // This first guess ends at the first separator. For "/media/usb/pics/" it is "/", and a listed
    // drive "/media/usb/" then replaces it because it is longer and also starts the path. The
    // entries must hold nothing but drives at this point.
    std::string root = state.folder.substr(0, state.folder.find('/') + 1);
    for (const ChooserEntry& drive : state.entries) {
        if (state.folder.starts_with(drive.file_name) && drive.file_name.size() > root.size())
            root = drive.file_name;
    }
    return root;
}

void add_root(ChooserState& state, const std::string& root) {
    const std::string label = drivevolumelabel(root);
    std::string caption = root;
    // The matching drive row gets the label too, so a drive listed without one gains it once a
    // folder on it is shown. A root that is not among the drives keeps its bare name as caption.
    for (ChooserEntry& drive : state.entries) {
        if (drive.file_name != root)
            continue;
        if (!label.empty())
            drive.caption = concat(root, ' ', label);
        caption = drive.caption;
    }
    state.entries.push_back({RowKind::root, root, caption, ""});
}

// start is the length of the root. For "C:/Games/Old/" it goes from 3 to 9 to 13, adding "Games/"
// and "Old/". The folder must end in a separator, because each turn searches for the next one to
// move on.
void add_path_elements(ChooserState& state, std::size_t start) {
    while (start < state.folder.size() && !state.full()) {
        const std::size_t end = state.folder.find('/', start) + 1;
        const std::string element = state.folder.substr(start, end - start);
        if (element == "My Documents/" || element == "MYDOCU~1/") {
            // One row stands for the whole way there.
            state.entries.resize(state.drive_count);
            // The root's row has been dropped as well, so file_name carries the whole path here,
            // where other path elements hold only their own part.
            state.entries.push_back(
                {RowKind::path_element, state.folder.substr(0, end), "My Documents/", ""});
        } else {
            add_entry(state, RowKind::path_element, element);
        }
        chooser_progress_step(state);
        start = end;
    }
}

std::vector<std::string> names_in_folder(const ChooserState& state, const std::string& mask,
                                         int attribute) {
    const std::string list_file = state.temp + "vdbrowse.tmp";
    filelisttofile(state.folder + mask, attribute | (state.hidden_too ? file_attribute::hidden : 0),
                   list_file);
    std::vector<std::string> names = filereadlines(list_file, std::numeric_limits<int>::max());
    filedeleteifexists(list_file);
    return names;
}

void add_subfolders(ChooserState& state) {
    for (const std::string& name : names_in_folder(state, "*.*", file_attribute::visible_folders)) {
        if (state.full())
            return;
        // A folder with this extension is added later as a game, and would appear twice if it were
        // also listed as a subfolder.
        const bool listed_as_game =
            state.kind == ChooserKind::game && lowercase(pathextension(name)) == "rpgdir";
        if (!listed_as_game && !name.ends_with(".tmp"))
            add_entry(state, RowKind::subfolder, name);
        chooser_progress_step(state);
    }
}

void chooser_add_files(ChooserState& state, const std::string& mask, int attribute) {
    for (const std::string& name : names_in_folder(state, mask, attribute)) {
        // The limit counts drives and path rows too. Each turn adds at most one entry, so testing
        // first is enough to stay within it.
        if (state.full())
            return;
        // Files without an entry are skipped but still move the progress bar.
        if (const std::optional<ChooserEntry> entry = checked_entry(state, name))
            state.entries.push_back(*entry);
        chooser_progress_step(state);
    }
}

// Kinds with several formats use their own masks and ignore state.mask.
std::vector<std::string> file_masks(const ChooserState& state) {
    switch (state.kind) {
    case ChooserKind::master_palette:
        return {"*.mas", "*.bmp"};
    case ChooserKind::song:
        return {"*.bam", "*.mid", "*.xm", "*.it", "*.mod", "*.s3m", "*.ogg", "*.mp3"};
    case ChooserKind::sound_effect:
        return {"*.wav", "*.ogg", "*.mp3"};
    default:
        return {state.mask};
    }
}

// First by caption, each entry swapped with any later one that sorts before it, which does not
// keep equal captions in their order; then by kind, keeping the captions' order within each kind.
void sort_folder_contents(std::vector<ChooserEntry>& entries, int first) {
    const int last = static_cast<int>(entries.size()) - 1;
    // Each turn leaves the smallest remaining caption at i. "B", "b", "a" becomes "a", "b", "B":
    // the swap that brings "a" forward also reverses the two equal ones.
    for (int i = first; i < last; ++i) {
        for (int j = last; j > i; --j) {
            if (lowercase(entries[j].caption) < lowercase(entries[i].caption))
                std::swap(entries[i], entries[j]);
        }
    }
    // The order of RowKind's enumerators decides this, so rearranging them rearranges the list.
    std::stable_sort(entries.begin() + first, entries.end(),
                     [](const ChooserEntry& a, const ChooserEntry& b) { return a.kind < b.kind; });
}

void add_folder_contents(ChooserState& state) {
    // Taken before anything is added, so that sorting leaves the drives and the path in place.
    const int first = state.last() + 1;
    add_subfolders(state);
    for (const std::string& mask : file_masks(state))
        chooser_add_files(state, mask, file_attribute::visible_files);
    // These folders come back from checked_entry as files, and are sorted among them.
    if (state.kind == ChooserKind::game)
        chooser_add_files(state, "*.rpgdir", file_attribute::visible_folders);

    sort_folder_contents(state.entries, first);
}

void add_folder(ChooserState& state) {
    chooser_progress_step(state);
    const std::string root = root_of_folder(state);
    if (!drivemediaready(root)) {
        state.folder.clear();
        state.info = "Disk not readable";
        // Otherwise the next frame would describe the selected drive and overwrite the message.
        state.refresh_info = false;
        return;
    }
    add_root(state, root);
    add_path_elements(state, root.size());
    add_folder_contents(state);
}

// The first file; without one, the folder's own row in the path.
int first_choice(const ChooserState& state) {
    int choice = 0;
    for (int index = 0; index <= state.last(); ++index) {
        const RowKind kind = state.entries[index].kind;
        if (kind == RowKind::file)
            return index;
        if (kind == RowKind::root || kind == RowKind::path_element)
            choice = index;
    }
    return choice;
}

} // namespace

void chooser_build_list(ChooserState& state, bool reread_drives) {
    if (state.built)
        blank_chooser_info(state);
    state.progress = 0;

    // On the first call drive_count is still 0, so the list is empty and the drives are read even
    // when no reread is asked for.
    state.entries.resize(reread_drives ? 0 : state.drive_count);
    if (state.entries.empty())
        add_drives(state, reread_drives);
    if (!state.folder.empty())
        add_folder(state);

    state.cursor = first_choice(state);
    state.top = maxvalue(0, state.cursor - state.rows - 2);
    // Set last, so that progress steps draw nothing during the very first listing.
    state.built = true;
}
