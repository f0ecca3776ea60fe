/*
 * Fills a character's ability list with one set for a player and a shorter one for any other
 * character. The order of the calls is the priority, as each appends at the next index, so moving
 * a line changes which abilities can interrupt or hold back which.
 */
#include "client/players/abilities/AbilitySets.h"

#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AlignToPoint.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Climbing.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/Fall.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Jump.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/Moving.h"
#include "client/players/abilities/Reload.h"
#include "client/players/abilities/SimpleMoveToPoint.h"
#include "client/players/abilities/Swim.h"
#include "client/players/abilities/TakeDamage.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/rig/Character.h"

namespace Quarro {

namespace {

void AddPlayerAbilities(AbilityList& abilities, Character& character)
{
    // At index 0 no other ability outranks it; only a blocking hook can refuse it on behalf of an
    // active one.
    abilities.Add<Death>(character);
    abilities.Add<TakeDamage>(character);
    abilities.Add<AlignToPoint>(character);
    abilities.Add<MoveToPoint>(character);
    abilities.Add<Drive>(character);
    abilities.Add<Climbing>(character);
    abilities.Add<Fire>(character);
    abilities.Add<Aiming>(character);
    abilities.Add<Melee>(character);
    abilities.Add<Jump>(character);
    abilities.Add<Swim>(character);
    abilities.Add<Fall>(character);
    abilities.Add<Crouch>(character);
    abilities.Add<AnimationPlayback>(character);
    abilities.Add<Reload>(character);
    // At index 15 it is outranked by all the others, so as an exclusive ability it would yield to
    // any exclusive one.
    abilities.Add<Moving>(character);
}

void AddActorAbilities(AbilityList& abilities, Character& character)
{
    // A character with simple movement has no mover to ask for. Either choice takes index 0, so
    // the two below keep 1 and 2.
    if (character.SimpleMovement)
        abilities.Add<SimpleMoveToPoint>(character);
    else
        abilities.Add<MoveToPoint>(character);
    abilities.Add<AnimationPlayback>(character);
    abilities.Add<Moving>(character);
}

} // namespace

void AddAbilities(AbilityList& abilities, Character& character)
{
    if (character.Player())
        AddPlayerAbilities(abilities, character);
    else
        AddActorAbilities(abilities, character);
}

} // namespace Quarro
