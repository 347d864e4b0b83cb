#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvix {

// What actually makes a sound heard. Playing returns at once; a new sound stops the one still
// playing.
class SesCalar {
public:
    virtual ~SesCalar() = default;
    // Starts the sound file of that code; true when it started.
    virtual bool cal(const QString &kod, const QString &dosya) = 0;
    // Called each time the player has let go of a sound that ended (or could not play) and none
    // other plays: what the sound held is freed by then. A player that keeps nothing never calls.
    virtual void sustugunda(std::function<void()> geriCagirim) { (void)geriCagirim; }
};

// A silent player that writes down what it was asked to play, for tests and machines without an
// audio device. With a file name it also appends each code, one a line, to that file, so another
// process (an end-to-end test) can read what this one played.
class KayitSesCalar final : public SesCalar {
public:
    explicit KayitSesCalar(QString kayitDosyasi = {});

    bool cal(const QString &kod, const QString &dosya) override;

    const QStringList &calinanlar() const { return calinanlar_; }
    void temizle() { calinanlar_.clear(); }

private:
    QString kayitDosyasi_;
    QStringList calinanlar_;
};

} // namespace tarvix
