#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine
{

// Persistent key-value store in the data folder, file "UserDefault.txt".
//
// File format (UTF-8 text, lines end with "\n"):
//   line 1:  "engine-userdefault 1 <count>"   (format version 1, number of entries)
//   then exactly <count> lines "<key>\t<value>"
// Keys and values are stored as text; "\\", tab, line feed and carriage return inside them
// are written as "\\\\", "\\t", "\\n" and "\\r". Ints, floats and bools are stored as their
// decimal text ("true"/"false" for bools), so any getter can read any setter's value.
// A file that breaks these rules is damaged: every intact entry (a line ending in its line
// feed that reads back; of equal keys the first) is kept, the file is copied to the first
// free "UserDefault.txt.corrupt[.N]", one log line names the first bad line, and the store
// is rewritten with what was kept. Temporary files of a killed writer are removed on load.
//
// Every change rewrites the whole file through a temporary file renamed into place, so a
// crash mid-write leaves the previous file intact. All operations are thread-safe.
class UserDefault
{
public:
    static UserDefault* getInstance();
    // Drops the instance; the next getInstance() reopens the file of the data folder then set.
    static void destroyInstance();

    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setStringForKey(const std::string& key, const std::string& value);
    // A stored text that is not a whole number (or out of range) reads as the default.
    int getIntegerForKey(const std::string& key, int def = 0);
    void setIntegerForKey(const std::string& key, int value);
    // "true"/"1" and "false"/"0"; anything else reads as the default.
    bool getBoolForKey(const std::string& key, bool def = false);
    void setBoolForKey(const std::string& key, bool value);
    float getFloatForKey(const std::string& key, float def = 0.0f);
    void setFloatForKey(const std::string& key, float value);
    bool isKeyPresent(const std::string& key);
    void deleteValueForKey(const std::string& key);
    // Writes the file now (every change already does); false when it could not be written.
    bool flush();

    // Secrets (remembered passwords) go only through these two. A write seals the value
    // with this installation's key (libsodium secretbox, a fresh random nonce each time) and
    // stores "sealed1:" + base64 of nonce and box; a read opens it. A value that does not
    // open (changed, sealed under another key, plain text) reads as the default, with one
    // engine log line that names the key only. The key is 32 random bytes in the key file
    // beside the store, made on first use; a missing or wrong-sized key file is replaced by
    // a new key, so values sealed under the old one then read as the default. Without a key
    // (the file cannot be made) nothing is stored. Never log the values.
    std::string getProtectedStringForKey(const std::string& key, const std::string& def = "");
    void setProtectedStringForKey(const std::string& key, const std::string& value);

    // The file this instance reads and writes.
    const std::string& getFilePath() const { return m_strFilePath; }
    // The file of the key that seals the protected values.
    const std::string& getKeyFilePath() const { return m_strKeyFilePath; }

    static const char* const kFileName;
    static const char* const kKeyFileName;
    // What every sealed value starts with.
    static const char* const kSealedPrefix;

private:
    UserDefault();
    void load();
    bool writeLocked();
    bool lookup(const std::string& key, std::string& value);
    void store(const std::string& key, std::string value);
    // The installation's key, made when missing or of the wrong size; false without one.
    // Called with m_mutex held, so that two first uses make one key.
    bool sealingKeyLocked(unsigned char* pKey);

    std::mutex m_mutex;
    std::string m_strFilePath;
    std::string m_strKeyFilePath;
    std::map<std::string, std::string> m_mapValues;
};

} // namespace engine
