#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <string>
#include <string_view>

namespace tarvix {

// The settings of this computer and this user ("ayarlar.json" in the application-data folder):
// remembered session, tray behaviour, language and narrow sidebar here; a module keeps its own
// keys in the same file through deger and ayarla (its "<module>_ayarlari.h"). Loaded once at
// start; every setter changes the value in memory at once and then rewrites the whole file.
//
// Saves are serialised: one writer at a time, in the order of the setters, each through a
// temporary file that replaces the old one, so the file always holds either the previous or the
// next whole content and the last value wins. A save that fails leaves the old file and keeps
// the value in memory for this run.
class YerelAyar : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kDosyaAdi = "ayarlar.json";

    // The one settings object of the process, on the application-data folder; made on first use
    // and kept until the application object goes (pending saves are finished then).
    static YerelAyar &instance();

    // A settings object on its own folder (tests, tools). Holds nothing until yukle().
    explicit YerelAyar(QString klasor, QObject *ust = nullptr);
    ~YerelAyar() override;

    QString dosyaYolu() const { return dosyaYolu_; }

    // Reads the file: a JSON object becomes the settings; a missing, unreadable or undecodable
    // file leaves them empty (all defaults); any other JSON value leaves them as they were.
    // Pending saves of this object are finished first, so it reads what they wrote.
    void yukle();

    // Getters never fail: an absent or mistyped value reads as its default.
    bool beniHatirla() const;
    bool tepsideCalis() const;
    bool tepsiIpucuGosterildi() const;
    QString dil() const; // "en" or "tr"
    bool kenarDar() const;

    // Setters: the getters see the new value at once; the task ends when its save has ended,
    // with true when the file was written.
    QCoro::Task<bool> beniHatirlaAyarla(bool deger);
    QCoro::Task<bool> tepsideCalisAyarla(bool deger);
    QCoro::Task<bool> tepsiIpucuGosterildiAyarla();
    QCoro::Task<bool> dilAyarla(const QString &kod);
    QCoro::Task<bool> kenarDarAyarla(bool deger);

    // The stored value under a key as the file holds it, none when absent: the module reading it
    // decides what a mistyped value means.
    const Json *deger(std::string_view anahtar) const;
    // Stores the value under the key and saves, as the setters above do; other keys, known or
    // not, are kept.
    QCoro::Task<bool> ayarla(std::string anahtar, Json deger);

Q_SIGNALS:
    // A setter changed the value under this key (e.g. "dil").
    void degisti(const QString &anahtar);

private:
    QString dosyaYolu_;
    Json harita_;
    // One thread: the writes run one after another, in the order they were asked for.
    QThreadPool yazici_;
};

} // namespace tarvix
