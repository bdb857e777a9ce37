// The battle's frame loop. Games are balanced on the order of its steps and of their random draws.
#include "battle/battle.h"

#include "battle/action_builder.h"
#include "battle/action_commands.h"
#include "battle/action_runner.h"
#include "battle/battle_loop.h"
#include "battle/caption.h"
#include "battle/enemy_choice.h"
#include "battle/field.h"
#include "battle/hero_menus.h"
#include "battle/hud.h"
#include "battle/meters.h"
#include "battle/running_away.h"
#include "battle/setup.h"
#include "battle/targeting.h"
#include "battle/victory.h"
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/error_box.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "engine/pages.h"
#include "engine/stacks.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "rules/experience.h"
#include "rules/play_time.h"
#include "rules/sounds.h"
#include "script/timers.h"

namespace {

void clear_all_pages() {
    for (int page = 0; page < page_count; ++page)
        pageclear(page);
}

bool formation_sets_music(const BattleState& battle) {
    return battle.formation[formation_word::music] >= 0;
}

void begin_tick(BattleState& battle) {
    // dowait in present_tick waits out what is left of this, so the tick's own work counts towards
    // the frame.
    setwait(frame_ms);
    keypoll();
    battle.frame_toggle = 1 - battle.frame_toggle;
    tick_playtime();
    controlsread();
}

void read_debug_keys(BattleState& battle) {
    if (game_option(Option::no_debug_keys))
        return;
    if (key_pressed(key::f4))
        battle.escape_counter = escape_ticks + 1;
    if (key_pressed(key::f5))
        battle.victory.exp_total = max_battle_exp;
    if (key_pressed(key::grave))
        battle_debug_view = !battle_debug_view;
}

// Read after the pause, which waits for a key of its own.
void toggle_debug_overlay(BattleState& battle) {
    if (!game_option(Option::no_debug_keys) && key_pressed(key::f11))
        battle.debug_overlay = !battle.debug_overlay;
}

void pause_battle() {
    boxdither(0, 0, page_width, page_height, ui_colors[ui::panel_fill], show_page);
    textcentred(globaltext(text_id::pause), 160, 95, ui_colors[ui::heading], show_page);
    pageshow(show_page);
    keywaitany();
}

void advance_action(BattleState& battle) {
    if (!still_fighting(battle))
        return;
    // A script built in this tick can also start in it. Whether an action is under way is asked
    // again afterwards, since building may end it.
    if (action_under_way(battle) && battle.action.phase == ActionPhase::to_build)
        build_action_script(battle);
    // While the party tries to run, the script stands still.
    if (action_under_way(battle) && battle.escape_counter == 0)
        run_action_script(battle);
}

// Time stands still during an action.
void pass_time(BattleState& battle) {
    // One slot is looked at in each tick, and the cycle moves on during actions too. Which
    // combatant acts next thus depends on where the cycle stands as well as on who has an attack
    // queued.
    battle.meter_cycle = wrapstep(battle.meter_cycle, 0, combatant_count - 1, 1);
    if (action_under_way(battle) || !still_fighting(battle))
        return;
    tick_ready_meters(battle);

    Combatant& next = battle.combatants[battle.meter_cycle];
    // queued_attack is the attack plus one: 5 starts attack 4, and 0 means nothing is queued. The
    // script is built in the next tick at the earliest, because advance_action has already run in
    // this one.
    if (next.queued_attack > 0 && next.action_delay == 0) {
        battle.action.current_attack = next.queued_attack - 1;
        battle.action.attacker = battle.meter_cycle;
        battle.action.phase = ActionPhase::to_build;
        next.queued_attack = 0;
    }
}

void hand_out_turns(BattleState& battle) {
    const auto may_choose = [&battle](int slot) {
        return battle.combatants[slot].ready && hp_of(battle, slot) > 0 &&
               battle.outcome == BattleOutcome::undecided;
    };
    // Heroes and enemies have a cycle each, so one of either side can be choosing at the same
    // time. Both cycles step even while a choice is open.
    battle.hero_cycle = wrapstep(battle.hero_cycle, 0, active_party_size - 1, 1);
    if (battle.menu.hero == no_slot && may_choose(battle.hero_cycle))
        open_hero_menu(battle, battle.hero_cycle);

    battle.enemy_cycle = wrapstep(battle.enemy_cycle, first_enemy_slot, combatant_count - 1, 1);
    if (battle.enemy_chooser == no_slot && may_choose(battle.enemy_cycle))
        battle.enemy_chooser = battle.enemy_cycle;
}

void make_choices(BattleState& battle) {
    if (!still_fighting(battle))
        return;
    if (battle.enemy_chooser != no_slot)
        choose_enemy_action(battle);
    if (battle.menu.hero != no_slot && battle.choice.targeting == Targeting::none)
        run_hero_menus(battle);
    // Tested afresh, because the menus above may just have asked for a target; choosing it then
    // begins in the same tick.
    if (battle.menu.hero != no_slot && battle.choice.targeting != Targeting::none)
        battle_choose_targets(battle);
}

void draw_battle(BattleState& battle) {
    draw_battle_sprites(battle);
    draw_battle_hud(battle);
    victory_display(battle);
    if (battle.debug_overlay)
        battle_debug_overlay(battle);
}

// True when a victory has been shown to its end, or the party has fallen.
bool settle_outcome(BattleState& battle) {
    begin_victory_when_due(battle);
    if (battle.victory.state == VictoryState::over)
        return true;
    if (battle.outcome != BattleOutcome::lost)
        return false;
    // leave_battle turns this flag into a false result.
    game_over_flag = true;
    return true;
}

bool timer_ends_battle() {
    if (!tick_script_timers_in_battle())
        return false;
    // An end by timer is not a game over: with the flag down, leave_battle gives battle.result.
    game_over_flag = false;
    return true;
}

void present_tick(BattleState& battle) {
    // The flip comes before the copy, so the backdrop wipes the page that the next tick draws on,
    // not the one now shown.
    pageflip();
    pagecopy(battle_backdrop_page, draw_page);
    // The fade waits for the first finished frame; the music volume is brought up with it only if
    // the formation sets the music.
    if (battle.fade_in_pending) {
        battle.fade_in_pending = false;
        if (formation_sets_music(battle))
            songvolumefade(saved_music_volume);
        fadescreenin();
        keypoll();
    }
    dowait();
}

bool another_song_played(const BattleState& battle) {
    // The word is the song plus one, so 0 gives -1 and counts as a change of song unless
    // song_at_entry is -1 too.
    const int formation_song = battle.formation[formation_word::music] - 1;
    return (formation_sets_music(battle) && formation_song != battle.song_at_entry) ||
           (gen[gen_word::victory_music] > 0 && !game_over_flag);
}

} // namespace

void enter_battle(BattleState& battle, int formation) {
    // Taken before setup, for the check in leave_battle that the stack has not sunk below its
    // height at entry.
    battle_stack_base = valuestacksize();
    battle_caption = {};
    fadescreenout(240, 240, 240);
    show_page = 0;
    draw_page = 1;
    clear_all_pages();
    setup_battle(battle, formation);
    // setup_battle has to come first, for the backdrop page; later ticks get their copy from
    // present_tick.
    pagecopy(battle_backdrop_page, draw_page);
    keypoll();
}

// False ends the battle. Each early return skips present_tick, so what that tick has drawn is not
// flipped to the screen there.
bool battle_tick(BattleState& battle) {
    begin_tick(battle);
    animate_backdrop(battle);
    read_debug_keys(battle);
    if (key_pressed(key::pause))
        pause_battle();
    try_run_away(battle);
    if (run_off_screen(battle))
        return false;
    toggle_debug_overlay(battle);

    advance_action(battle);
    animate_battle_sprites(battle);
    pass_time(battle);
    hand_out_turns(battle);
    make_choices(battle);

    draw_battle(battle);
    if (settle_outcome(battle))
        return false;
    draw_battle_alert(battle);
    if (timer_ends_battle())
        return false;
    draw_battle_timer();
    present_tick(battle);
    return true;
}

bool leave_battle(BattleState& battle) {
    save_battle_hp_mp(battle.stats);
    discard_action_script();
    if (valuestacksize() < battle_stack_base)
        errorbox("bstack underflow" + numbertext(valuestacksize()) + numbertext(battle_stack_base));
    if (another_song_played(battle))
        songvolumefade(0);
    fadescreenout(0, 0, 0);
    clear_all_pages();
    battle.sprites = {}; // gives the pictures and palettes back to their caches
    // After a game over this is false, whatever the result says.
    return battle.result && !game_over_flag;
}

bool run_battle(int formation) {
    BattleState battle;
    enter_battle(battle, formation);
    while (battle_tick(battle)) {
    }
    // Reached however the loop ends, so HP and MP are saved after a defeat or an escape too.
    return leave_battle(battle);
}
