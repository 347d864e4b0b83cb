/*
 * Turns start at login on and off by writing or removing a desktop entry, and reads the state back
 * from that entry rather than remembering it. Writing goes through komut, which quotes the program
 * path for the Exec key; reading goes through girisOku and degerCoz, and execAyristir splits such
 * a value into arguments. The default constructor takes the path from calisanProgram, so a
 * converter has to be set with programCeviricisiAyarla before the object is built.
 */
#include "app/core/oto_baslat.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvix {

namespace {

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[oto-baslat] ") + metin;
}

QString varsayilanKlasor() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    QString kok = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (kok.isEmpty() || !QDir::isAbsolutePath(kok))
        kok = QDir::homePath() + QStringLiteral("/.config");
    return kok + QStringLiteral("/autostart");
}

// A string value of a desktop entry: "\s", "\n", "\t", "\r" and "\\" stand for their characters.
QString degerCoz(const QString &deger) {
    QString sonuc;
    sonuc.reserve(deger.size());
    for (qsizetype i = 0; i < deger.size(); ++i) {
        const QChar c = deger.at(i);
        // A backslash that ends the value has no partner and is kept.
        if (c != u'\\' || i + 1 >= deger.size()) {
            sonuc.append(c);
            continue;
        }
        // Taking both characters at once makes \\n a backslash and an "n", not a backslash and a
        // line break. An unknown pair keeps both characters.
        const QChar s = deger.at(++i);
        if (s == u's')
            sonuc.append(u' ');
        else if (s == u'n')
            sonuc.append(u'\n');
        else if (s == u't')
            sonuc.append(u'\t');
        else if (s == u'r')
            sonuc.append(u'\r');
        else if (s == u'\\')
            sonuc.append(u'\\');
        else
            sonuc.append(c).append(s);
    }
    return sonuc;
}

// okundu tells a file that could not be opened from one without the keys. The values are kept raw,
// with their escapes.
struct Giris {
    bool okundu = false;
    QString exec{};
    QString hidden{};
};

// The keys of the [Desktop Entry] group that decide whether the entry starts anything.
Giris girisOku(const QString &yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return {};
    Giris giris{.okundu = true};
    bool grupta = false;
    const QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(u'\n');
    for (QString satir : satirlar) {
        satir = satir.trimmed();
        if (satir.isEmpty() || satir.startsWith(u'#'))
            continue;
        if (satir.startsWith(u'[')) {
            // Any other header closes the group, so an Exec of a later group does not replace this
            // one.
            grupta = satir == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Only the first "=" splits, so "Exec=a --b=1" keeps the value "a --b=1".
        const qsizetype esit = satir.indexOf(u'=');
        if (!grupta || esit < 0)
            continue;
        const QString anahtar = satir.left(esit).trimmed();
        const QString deger = satir.mid(esit + 1).trimmed();
        if (anahtar == QLatin1String("Exec"))
            giris.exec = deger;
        else if (anahtar == QLatin1String("Hidden"))
            giris.hidden = deger;
    }
    return giris;
}

} // namespace

OtoBaslat::OtoBaslat() : OtoBaslat(varsayilanKlasor(), calisanProgram()) {}

OtoBaslat::OtoBaslat(QString klasor, QString program)
    : klasor_(std::move(klasor)), program_(std::move(program)) {}

QString OtoBaslat::dosyaYolu() const {
    return klasor_ + u'/' + QLatin1String(kDosyaAdi);
}

bool OtoBaslat::acikMi() const {
    const Giris giris = girisOku(dosyaYolu());
    return giris.okundu && !degerCoz(giris.exec).trimmed().isEmpty() && giris.hidden != QLatin1String("true");
}

// Returns the state found afterwards, not success: a failed removal can still return true, meaning
// the entry is on.
bool OtoBaslat::ayarla(bool acik) const {
    const QString yol = dosyaYolu();
    QString hata;
    if (acik) {
        const QString exec = komut(program_);
        // The old entry is replaced only at commit, so a failure before that leaves it as it was.
        QSaveFile dosya(yol);
        if (exec.isEmpty()) {
            hata = QStringLiteral("program yolu bir başlatma girdisine yazılamıyor: ") + program_;
        } else if (!QDir().mkpath(klasor_)) {
            hata = QStringLiteral("klasör oluşturulamadı: ") + klasor_;
        } else if (!dosya.open(QIODevice::WriteOnly)) {
            hata = dosya.errorString();
        } else {
            const QString icerik = QStringLiteral("[Desktop Entry]\n"
                                                  "Type=Application\n"
                                                  "Name=Tarvix\n"
                                                  "Comment=Tarvix arka planda başlar\n"
                                                  "Exec=") +
                                   exec + QStringLiteral("\nTerminal=false\n");
            // A failed write is remembered by QSaveFile and makes commit fail.
            dosya.write(icerik.toUtf8());
            if (!dosya.commit())
                hata = dosya.errorString();
        }
    } else if (QFileInfo(yol).exists() || QFileInfo(yol).isSymLink()) {
        // exists() follows links, so the separate link test lets a dangling one be removed too.
        // With no entry there is nothing to do.
        QFile dosya(yol);
        if (!dosya.remove())
            hata = dosya.errorString();
    }
    if (!hata.isEmpty())
        logla(QStringLiteral("açılışta başlatma ") +
              (acik ? QStringLiteral("açılamadı") : QStringLiteral("kapatılamadı")) + QStringLiteral(": ") +
              hata);
    return acikMi();
}

// Two layers, Exec quoting first and the entry's string escaping over it: /a$b becomes "/a\$b" and
// is written as "/a\\$b".
QString OtoBaslat::komut(const QString &program) {
    QString tirnakli = QStringLiteral("\"");
    for (const QChar c : program) {
        // A line break would end the Exec line early; the empty result makes ayarla write nothing.
        if (c.category() == QChar::Other_Control)
            return {};
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            tirnakli.append(u'\\');
        tirnakli.append(c);
        // A single "%" starts a field code, so a literal one is doubled.
        if (c == u'%')
            tirnakli.append(u'%');
    }
    tirnakli.append(u'"');
    // The value itself is a string of the entry, where a backslash is written twice.
    tirnakli.replace(u'\\', QStringLiteral("\\\\"));
    return tirnakli + u' ' + QLatin1String(kArkaPlan);
}

// Undoes the layers of komut in reverse: the string escapes first, then quotes and percent signs.
QStringList OtoBaslat::execAyristir(const QString &exec) {
    const QString metin = degerCoz(exec);
    QStringList argumanlar;
    QString arguman;
    // Marks that an argument has begun, so "" counts as an empty argument while a run of spaces
    // adds none.
    bool var = false;
    bool tirnakta = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // Checked before the quotes, so it holds inside them too: "%%" gives one "%", a code such
        // as "%u" is dropped, and a "%" at the very end stays.
        if (c == u'%' && i + 1 < metin.size()) {
            if (metin.at(++i) == u'%') {
                arguman.append(u'%');
                var = true;
            }
            continue;
        }
        if (tirnakta) {
            if (c == u'"')
                tirnakta = false;
            else if (c == u'\\' && i + 1 < metin.size())
                arguman.append(metin.at(++i));
            else
                arguman.append(c);
            continue;
        }
        if (c == u'"') {
            tirnakta = true;
            var = true;
        } else if (c.isSpace()) {
            if (var)
                argumanlar.append(arguman);
            arguman.clear();
            var = false;
        } else {
            arguman.append(c);
            var = true;
        }
    }
    // The last argument has no blank after it to close it.
    if (var)
        argumanlar.append(arguman);
    return argumanlar;
}

namespace {

// Built on first use, so a call during static initialisation finds it ready; the setter assigns
// through the reference.
std::function<QString(const QString &)> &programCevirici() {
    static std::function<QString(const QString &)> c;
    return c;
}

} // namespace

void OtoBaslat::programCeviricisiAyarla(std::function<QString(const QString &)> cevirici) {
    programCevirici() = std::move(cevirici);
}

QString OtoBaslat::calisanProgram() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    const auto &c = programCevirici();
    // With no converter set, the absolute path is used unchanged.
    return c ? c(program) : program;
}

} // namespace tarvix
