#pragma once

#include <map>
#include <mutex>
#include <vector>

#include <juce_core/juce_core.h>

/** The instrument's side of the object protocol, for the simulated instrument: banks
    of objects by type and ID (each a 20-byte name and its data), the edit buffers of
    the 16 channels and the current multi. It answers object requests with information
    replies, part requests with data replies and unknown IDs with a NACK, answers
    part-51 requests, applies store-under-ID and the program part writes, and builds
    edit replies. On request it misbehaves for one ID. Every function may be called on
    any thread. */
class SimulatedObjectBank
{
public:
    using Bytes = std::vector<juce::uint8>;

    struct Object
    {
        Bytes name; // 20 bytes
        Bytes data;
    };

    enum class Misbehaviour
    {
        none,
        shortReply, // data replies cut off inside their fixed fields
        moreData,   // data replies bring 500 bytes more than asked, and say so
        otherId,    // the information reply names the next ID instead
        silence     // no reply at all
    };

    /** The header of every own message: F0 07 46 08 and the device ID. */
    static constexpr juce::uint8 deviceId = 0;

    void setObject (int type, int id, const Bytes& name, const Bytes& data);
    void removeObject (int type, int id);
    /** Forgets every object, multi block and misbehaviour; the edit buffers stay. */
    void clear();
    bool getObject (int type, int id, Object& result) const;
    int getObjectCount (int type) const;

    /** Part 51 of a multi: its information block as the instrument keeps it. */
    void setMultiInfo (int id, const Bytes& block);
    /** The current multi's bytes, stored by a store-under-ID with command 11. */
    void setCurrentMulti (const Object& multi);

    struct ChannelBuffer
    {
        Object program;
        Bytes vptTable, vptMap, common;
    };
    ChannelBuffer getChannelBuffer (int channel) const;

    /** Misbehaves on every reply about (type, id) from now on; none stops it. */
    void misbehave (Misbehaviour kind, int type, int id);

    /** How many requests of each kind arrived (object, part, edit). */
    int getObjectRequestCount() const;
    int getPartRequestCount() const;

    /** Takes one complete message from the plug-in (0xF0 at byte 0) and returns the
        messages to send back, each whole. Messages that are not ours give nothing. */
    std::vector<Bytes> answer (const Bytes& message);

    //==============================================================================
    // The instrument's messages, whole (F0 ... F7).
    static Bytes objectInfoReply (int type, int id, int size, const Bytes& name);
    static Bytes dataReply (int type, int id, int offset, const Bytes& data, int lengthField);
    static Bytes nackReply (int type, int id, int reason);
    /** An edit reply (mode 1): command, ID (high septet first), address, part,
        argument, the payload packed. */
    static Bytes editReply (int command, int id, int address, int part, int argument, const Bytes& payload);

    /** The instrument's own packing of bytes into septets (no 0xF7), and back. */
    static Bytes pack (const Bytes& bytes);
    static Bytes unpack (const juce::uint8* septets, size_t count);

private:
    std::vector<Bytes> answerObjectTransfer (const Bytes& body);
    std::vector<Bytes> answerEdit (const Bytes& body);
    Bytes part51Of (int id) const;
    bool misbehavesOn (int type, int id, Misbehaviour kind) const;

    mutable std::mutex mutex;
    std::map<int, std::map<int, Object>> banks;
    std::map<int, Bytes> multiInfo;
    Object currentMulti;
    ChannelBuffer channels[16];
    Misbehaviour misbehaviour = Misbehaviour::none;
    int misbehaviourType = 0, misbehaviourId = -1;
    int objectRequests = 0, partRequests = 0;
};
