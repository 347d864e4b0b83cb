#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvix {

// Whether the program starts when the user signs in to the desktop: an XDG autostart entry,
// "Tarvix.desktop" in "$XDG_CONFIG_HOME/autostart" (~/.config/autostart when unset), that runs the
// program with "--arka-plan" so it comes up hidden in the tray. The entry is the only truth:
// nothing is remembered here. Nothing throws; failures are logged under "[oto-baslat] " and the
// caller learns the outcome from the state read back.
class OtoBaslat {
public:
    static constexpr const char *kDosyaAdi = "Tarvix.desktop";
    static constexpr const char *kArkaPlan = "--arka-plan";

    // The user's autostart folder and the running program (through its "guncel" link when it runs
    // from an installed layout, so an update does not leave the entry on an old version).
    OtoBaslat();
    // Another folder and program: tests, tools.
    OtoBaslat(QString klasor, QString program);

    QString dosyaYolu() const;
    const QString &program() const { return program_; }

    // On: the entry exists, its Exec is not blank and it is not Hidden=true.
    bool acikMi() const;
    // Writes (whole, through a temporary file) or removes the entry; answers acikMi read
    // afterwards, which may differ from the request.
    bool ayarla(bool acik) const;

    // The Exec value that starts program in the background, quoted and escaped for a desktop
    // entry; empty for a path no entry can carry (a control character in it).
    static QString komut(const QString &program);
    // The arguments of an Exec value as the desktop starts them: escapes of the value undone,
    // quoted arguments unquoted, "%%" as "%". Field codes (%f, %u …) are dropped.
    static QStringList execAyristir(const QString &exec);
    // The running program as autostart should start it: the program's path, through the
    // translator the installed layout gives (its "guncel" link) when one is set.
    static QString calisanProgram();
    static void programCeviricisiAyarla(std::function<QString(const QString &program)> cevirici);

private:
    QString klasor_;
    QString program_;
};

} // namespace tarvix
