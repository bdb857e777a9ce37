// Inside the shop and the inn.
#include "game/people.h"
#include "game/scene.h"

namespace sample {
namespace {

// Both houses share this key of letters, so a change to one letter changes both rooms. The floor
// goes down everywhere first and the rest is laid over it. The letters "wSHF" are painted as wall
// before their window, shelves, hearth or fire is put on, so no floorboards show behind those
// pieces.
void paint_room(int number, const std::string& name, std::vector<std::string> plan) {
    Scene scene(std::move(plan));
    paint(scene, everywhere, "floorboards");
    paint_patch(scene, ":", "rug");
    paint_patch(scene, "#", "beams");
    add_pass_bits(scene, "#", all_walls);
    paint(scene, "=wSHF", "wall");
    // The fittings on the wall get the same walls as the bare wall, so a new wall fitting belongs
    // in this string as well as in the one above.
    add_pass_bits(scene, "=wSHF", all_walls);
    stand(scene, "w", "window");
    stand(scene, "S", "shelves");
    stand(scene, "H", "hearth");
    animate(scene, "F", "fire", layer::above);
    stand(scene, "c", "counter");
    stand(scene, "B", "bed");
    stand(scene, "t", "table", 1);
    stand(scene, "p", "pot_plant");
    stand(scene, "o", "barrel");
    finish(scene, number, name, song::village).general[gmap_word::name_frames] = 0;
}

// A script opens the shop, so that the greeting is off the screen by then. A shop with one
// service passes on the key that closed it, so the player is held for one more frame.
Node trade(const std::string& greeting, const Shop& shop) {
    // The shop is added to the game while the script is being built, and its number is fixed in
    // the open_shop command. Each call of trade therefore adds a shop of its own.
    return do_({narrate(greeting), command(Command::open_shop, game.shops.add(shop)),
                command(Command::suspend_player), pause_for(1), command(Command::resume_player)});
}

// The keeper stands behind the counter and is spoken to across it.
void staff_counter(const Spot& counter, const std::string& keeper, const Node& business) {
    // One tile up is behind the counter. The grocer's counter is at (7, 5), so the grocer stands
    // at (7, 4), which must be open floor in the plan.
    place(keeper, {counter.map, counter.x, counter.y - 1});
    // The script hangs on an unseen NPC on the counter tile, as the keeper is two tiles from a
    // player at (7, 6) and out of reach. The keeper has no script.
    place("nothing", counter, {.script = game.add_script({business}, 0, keeper)});
}

void add_grocery() {
    // The plan and the spots in names.h must agree. The gap in the bottom row is column 7 of row
    // 9, which is shop_mat, and the counter row is row 5, where grocers_counter lies.
    paint_room(map_id::shop, "Odds & Oars",
               {
                   "################",
                   "################",
                   "###..........###",
                   "###=wS=S=S=w=###",
                   "###oo.......o###",
                   "###cccccccccc###",
                   "###..........###",
                   "###o..:::...p###",
                   "###oo.:::....###",
                   "#######.########",
               });
    // These prices equal the values the same items have in add_items, so a change to one usually
    // means a change to the other. The Cutlass starts with one in stock; the others name no stock
    // and keep what stock_item gives them.
    const Shop shop{
        "Odds & Oars",
        bits_of(ShopService::buy, ShopService::sell, ShopService::equip),
        {stock_item("Cutlass", item_id::cutlass, 30, {{stock_word::initial_stock, 1}}),
         stock_item("Oilskin", item_id::oilskin, 20), stock_item("Wool Cap", item_id::wool_cap, 12),
         stock_item("Tonic", item_id::tonic, 6), stock_item("Honey", item_id::honey, 10),
         stock_item("Salts", item_id::salts, 16)}};
    staff_counter(
        spot::grocers_counter, "grocer",
        trade("HAZEL: Dragon trouble? I have just the thing. Several things, in fact.", shop));
    connect(spot::shop_door, spot::shop_mat);
}

void add_inn() {
    // As in the shop, the gap at (7, 9) is the doormat and the counter covers (4, 5), where the
    // innkeeper is spoken to. Moving either in the plan means moving its spot as well.
    paint_room(map_id::inn, "The Snug Limpet",
               {
                   "################",
                   "################",
                   "##............##",
                   "##=S==HF==w=w=##",
                   "##o..o........##",
                   "##cccc......BB##",
                   "##....:::.....##",
                   "##....:::.....##",
                   "##p...:::..t..##",
                   "#######.########",
               });
    const Shop inn{.name = "The Snug Limpet",
                   .service_bits = bits_of(ShopService::inn, ShopService::save),
                   .inn_price = 4};
    staff_counter(
        spot::innkeepers_counter, "innkeeper",
        trade("NELL: A warm bed and a line in the guest book. What more could you want?", inn));
    connect(spot::inn_door, spot::inn_mat);
}

void add_sorrel() {
    // The price of 20 is also spoken aloud in the greeting below as twenty shells, so the two must
    // change together.
    const Shop hire{
        "Witch for Hire", bits_of(ShopService::hire), {stock_hero("Sorrel", hero_id::sorrel, 20)}};
    // When the shop has closed, the script looks for Sorrel in the party. If the player left
    // without hiring her the slot is below 0, the tag stays off, and she can be asked again.
    const int offer = game.add_script(
        {trade("SORREL: A dragon! I do rain, mostly, and dragons can't abide it. Twenty shells, "
               "and I bring my own sandwiches.",
               hire),
         if_(command(Command::slot_of_hero, hero_id::sorrel) >= 0,
             {play(sound::chime), tag_on(tag::sorrel_hired)})},
        0, "hire Sorrel");
    // A negative condition holds while the tag is off, so Sorrel leaves the inn once she is hired.
    // The same tag swaps the hints in the journal.
    place("sorrel", spot::sorrel, {.condition1 = -tag::sorrel_hired, .script = offer});
}

} // namespace

void add_houses() {
    add_grocery();
    add_inn();
    add_sorrel();
}

} // namespace sample
