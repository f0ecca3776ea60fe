/*
 * Holds the sync records to their layout on the wire and to what another client gets once the
 * sandbox's server has passed them on. Sent turns one record into hexadecimal; Relayed feeds that
 * to the server's own record type, which puts a player id in front, and reads the outcome with the
 * client's reader. What the trip changes, such as rounding and scaling, is written into the
 * expected records. IsAccepted skips the writers and gives raw payloads to the readers.
 */
#include "client/network/sync/SyncData.h"

#include "client/network/protocol/WireSpace.h"
#include "sandbox/server/wire/Records.h"
#include "tests/client/network/Payloads.h"
#include "tests/support/Matchers.h"

namespace Quarro::Network {
namespace {

using namespace Testing;
using namespace SyncData;
namespace Server = Sandbox::Server;

// Floats as the wire spells them.
const std::string OneThreeTwo = "3f800000 40400000 40000000";
const std::string Nothing = "00000000 00000000 00000000";
const std::string Identity = "3f800000" + Nothing;
// Written to a packet this becomes OneThreeTwo, since y and z change places on the wire.
const Vec3 OneTwoThree{1.0f, 2.0f, 3.0f};

template <class Record>
std::string Sent(void (*write)(PacketData&, const Record&), const Record& record)
{
    PacketData packet = PacketData::Create();
    write(packet, record);
    return ToHex(BytesOf(packet));
}

/// What another client makes of a record that the sandbox's server has passed on.
template <class ServerRecord, class Record>
Record Relayed(void (*write)(PacketData&, const Record&), bool (*read)(PacketData&, Record&), const Record& record)
{
    const Transport::Bytes sent = FromHex(Sent(write, record));
    Server::PayloadReader reader(sent);
    PacketData packet = Received(ServerRecord::Read(reader).Relayed(7).Bits().Data());
    // Bytes left over would mean that client and server disagree about the record's length.
    EXPECT_EQ(reader.BytesLeft(), 0U);

    // The id has to be taken off first, because the record readers start behind it.
    EXPECT_EQ(packet.ReadUInt16(), 7);
    Record received;
    EXPECT_TRUE(read(packet, received));
    return received;
}

TEST(SyncData, EveryRecordIsSentInItsLayout)
{
    // The rotation goes out in the order given, 0 1 3 2, unlike the position and the offsets,
    // whose y and z are exchanged.
    EXPECT_EQ(Sent(WriteOnFootPacket,
                   {1, 2, 3, OneTwoThree, Quat(0, 1, 3, 2), 4, 5, 6, SpecialAction::Duck, {}, OneTwoThree, 7, 8}),
              Hex("0001 0002 0003" + OneThreeTwo + "00000000" + OneThreeTwo + "04 05 06 01" + Nothing + OneThreeTwo +
                  "0007 00000008"));
    EXPECT_EQ(Sent(WriteDrivePacket, {1, 2, 3, 4, {}, OneTwoThree, {}, 1.0f, 5, 6, 7, 8, 9, 10, 2.0f, OneTwoThree}),
              Hex("0001 0002 0003 0004" + Identity + OneThreeTwo + Nothing + "3f800000 05 06 07 08 09 000a 40000000"));
    // The byte 42 packs two fields: the seat flags 2 in the low bits and the 1 after them, shifted
    // up by six bits to 40.
    EXPECT_EQ(Sent(WritePassengerPacket, {1, 2, 1, 3, 4, 5, 6, 7, 8, OneTwoThree}),
              Hex("0001 42 03 04 05 0006 0007 0008" + OneThreeTwo));
    EXPECT_EQ(Sent(WriteUnoccupiedPacket, {1, 2, OneTwoThree, {}, OneTwoThree, OneTwoThree, {}, 2.0f}),
              Hex("0001 02" + OneThreeTwo + Nothing + OneThreeTwo + OneThreeTwo + Nothing + "40000000"));
    // The byte ca holds the 10 in its low six bits and the weapon state, 3, in the top two.
    EXPECT_EQ(Sent(WriteAimPacket, {53, OneTwoThree, {}, 2.0f, 10, WeaponState::Reloading}),
              Hex("35" + OneThreeTwo + Nothing + "40000000 ca 00"));
    EXPECT_EQ(Sent(WriteBulletPacket, {1, 2, OneTwoThree, {}, OneTwoThree, 24}),
              Hex("01 0002" + OneThreeTwo + Nothing + OneThreeTwo + "18"));
    EXPECT_EQ(Sent(WriteSpectatePacket, {1, 2, 3, OneTwoThree}), Hex("0001 0002 0003" + OneThreeTwo));

    // The writer divides the velocity by 51, so 51 times the vector is what gives plain 1 3 2. Of
    // the rotation just the first float is compared.
    const std::string trailer = Sent(WriteTrailerPacket, {1, OneTwoThree, {}, OneTwoThree * 51.0f, {}});
    EXPECT_THAT(trailer, testing::StartsWith(Hex("0001" + OneThreeTwo + "3f800000")));
    EXPECT_THAT(trailer, testing::EndsWith(Hex(OneThreeTwo + Nothing)));
    // Two bytes of id, 12 of position, 16 of rotation and 12 for each velocity make 54, at two
    // digits a byte.
    EXPECT_EQ(trailer.size(), 2U * 54);
}

TEST(SyncData, AnOnFootRecordComesThroughTheServer)
{
    const Quat facing = Math::FromEuler(0.0f, 250.0f, 0.0f);
    OnFootSyncData sent{.UpDownAnalog = 0xFF80,
                        .Keys = 8,
                        .Position = {100.0f, 10.0f, 200.0f},
                        .Rotation = WireSpace::SwapEulerAxes(facing),
                        .Health = 100,
                        .Armour = 23,
                        .CurrentWeapon = 0xC5,
                        .SpecialAction = SpecialAction::Duck,
                        .MoveSpeed = {0.1f, 0.0f, -0.05f}};

    OnFootSyncData received = Relayed<Server::OnFootRecord>(WriteOnFootPacket, ReadOnFootPacket, sent);
    // The rotation was given in the axes of the wire, and the reader has to turn it back into the
    // facing. Packing costs some precision, hence the tolerance.
    EXPECT_LT(Math::Angle(received.Rotation, facing), 0.1f);
    EXPECT_THAT(received.MoveSpeed, IsNear(sent.MoveSpeed));
    OnFootSyncData expected = sent;
    // The reader puts the position one unit lower. Armour comes back as a multiple of seven, 23 as
    // 21, and a record without surfing reads 65535.
    expected.Position.y = 9.0f;
    expected.Armour = 21;
    expected.SurfingInfo = 65535;
    // Already checked within a tolerance above; copied so that the comparison can be exact for the
    // remaining fields.
    expected.Rotation = received.Rotation;
    expected.MoveSpeed = received.MoveSpeed;
    EXPECT_EQ(received, expected);

    // Values that the packing keeps: 14 is a multiple of seven, and a full 100 stays 100. No
    // tolerance is needed for the default rotation and speed.
    sent = {.LeftRightAnalog = 128,
            .Health = 14,
            .Armour = 100,
            .SurfingOffsets = OneTwoThree,
            .SurfingInfo = 5,
            .Animation = 1189};
    expected = sent;
    expected.Position.y = -1.0f;
    EXPECT_EQ(Relayed<Server::OnFootRecord>(WriteOnFootPacket, ReadOnFootPacket, sent), expected);
}

TEST(SyncData, ADriverRecordComesThroughTheServer)
{
    // The speed is given as a 51st because the trip multiplies it by 51.
    const DriveSyncData sent{1, 2, 3, 4, {}, OneTwoThree, OneTwoThree / 51.0f, 999.9f, 100, 0, 0xC5, 1, 0, 9, 2.0f};
    const DriveSyncData received = Relayed<Server::DriverRecord>(WriteDrivePacket, ReadDrivePacket, sent);
    EXPECT_THAT(received.MoveSpeed, IsNear(OneTwoThree));

    DriveSyncData expected = sent;
    expected.MoveSpeed = received.MoveSpeed;
    // Vehicle health loses its fraction. Of the weapon C5 the low six bits remain, which is 5; the
    // record on foot keeps the whole byte.
    expected.VehicleHealth = 999.0f;
    expected.CurrentWeapon = 5;
    EXPECT_EQ(received, expected);
}

TEST(SyncData, TheOtherRecordsComeThroughAsTheyWereSent)
{
    PassengerSyncData passenger{1, 0x3A, 1, 3, 4, 5, 6, 7, 8, OneTwoThree};
    const PassengerSyncData seated =
        Relayed<Server::PassengerRecord>(WritePassengerPacket, ReadPassengerPacket, passenger);
    // Of 3A the bits worth 38 do not survive, which leaves 2.
    passenger.SeatFlags = 2;
    EXPECT_EQ(seated, passenger);

    const AimSyncData aim{53, OneTwoThree, -OneTwoThree, 0.5f, 10, WeaponState::Reloading};
    EXPECT_EQ(Relayed<Server::AimRecord>(WriteAimPacket, ReadAimPacket, aim), aim);

    const BulletSyncData bullet{1, 2, OneTwoThree, -OneTwoThree, 2.0f * OneTwoThree, 24};
    EXPECT_EQ(Relayed<Server::BulletRecord>(WriteBulletPacket, ReadBulletPacket, bullet), bullet);

    UnoccupiedSyncData empty{1, 2, Axis::Right, Axis::Forward, OneTwoThree, Axis::Up, Axis::Back, 900.0f};
    const UnoccupiedSyncData rolling =
        Relayed<Server::UnoccupiedRecord>(WriteUnoccupiedPacket, ReadUnoccupiedPacket, empty);
    // The writer sends both velocities as they are and the reader multiplies them by 51. The
    // trailer's writer divides first, so its velocities return unchanged.
    empty.Velocity *= 51.0f;
    empty.AngularVelocity *= 51.0f;
    EXPECT_EQ(rolling, empty);

    const TrailerSyncData trailer{1, OneTwoThree, Math::FromEuler(10.0f, 120.0f, 5.0f), OneTwoThree, Axis::Up};
    const TrailerSyncData towed = Relayed<Server::TrailerRecord>(WriteTrailerPacket, ReadTrailerPacket, trailer);
    EXPECT_LT(Math::Angle(towed.Rotation, trailer.Rotation), 0.1f);
    EXPECT_THAT(towed.Velocity, IsNear(OneTwoThree));
    EXPECT_THAT(towed.AngularVelocity, IsNear(Axis::Up));
}

template <class Record>
bool IsAccepted(bool (*read)(PacketData&, Record&), const Server::Payload& payload)
{
    PacketData packet = Received(payload.Bits().Data());
    Record record;
    return read(packet, record);
}

TEST(SyncData, AShortRecordIsZerosAndOneThatIsNotFiniteIsRefused)
{
    using Server::Payload;
    // An empty payload is accepted, as fields past its end read as zero.
    EXPECT_TRUE(IsAccepted(ReadOnFootPacket, {}));
    EXPECT_TRUE(IsAccepted(ReadTrailerPacket, {}));

    for (const float bad : {Math::Infinity, std::nanf("")}) {
        // Zeros counts bits and leads up to a float of the record. For the bullet, 24 bits are one
        // byte and a 16-bit id, so the bad value lands in the first vector.
        EXPECT_FALSE(IsAccepted(ReadOnFootPacket, Payload().Zeros(18).Float(bad)));
        // Four 16-bit fields and 52 bits of rotation lead to the position. The 96 more bits in the
        // last check skip that too and reach the speed, where 1e38 times 51 passes the largest
        // float, about 3.4e38.
        EXPECT_FALSE(IsAccepted(ReadDrivePacket, Payload().Zeros(64 + 52).Float(bad)));
        EXPECT_FALSE(IsAccepted(ReadPassengerPacket, Payload().Zeros(96).Float(bad)));
        EXPECT_FALSE(IsAccepted(ReadUnoccupiedPacket, Payload().Zeros(63 * 8).Float(bad)));
        EXPECT_FALSE(IsAccepted(ReadAimPacket, Payload().Zeros(25 * 8).Float(bad)));
        EXPECT_FALSE(IsAccepted(ReadBulletPacket, Payload().Zeros(24).Float(bad)));
        EXPECT_FALSE(IsAccepted(ReadTrailerPacket, Payload().Zeros(14 * 8).Float(bad)));
    }
    // Finite on the wire, but not once it is scaled.
    EXPECT_FALSE(IsAccepted(ReadDrivePacket, Payload().Zeros(64 + 52 + 96).Float(1e38f)));
}

} // namespace
} // namespace Quarro::Network
