#pragma once

// The support tickets of the stand-in (moduller/destek): the demo company's tickets with their
// conversations and files, made once from a fixed seed on the first request, days counted back
// from the stand-in's clock.
#include "demo_sunucu/demo_json.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::destek {

struct Ek {
    qint64 id = 0;
    QString ad;
    QByteArray mime;
    QByteArray bayt;
    qint64 boyut = 0;
    bool gorsel = false;
    qint64 talepId = 0;
};

struct Mesaj {
    qint64 id = 0;
    QString tip; // "kullanici", "admin", "sistem"
    QString ad;
    QString metin;
    QDateTime zaman;
    std::vector<qint64> ekler;
    // A support team's message the ticket's opener has not read yet.
    bool okunmadi = false;
};

struct Talep {
    qint64 id = 0;
    QString no;
    QString konu;
    QString kategori;
    QString oncelik = QStringLiteral("normal");
    QString durum = QStringLiteral("acik");
    qint64 acanId = 0;
    QString acanAd;
    QDateTime olusma;
    std::optional<int> puan;
    QString puanYorum;
    QDateTime kapanma;
    std::vector<Mesaj> mesajlar;

    QDateTime sonMesaj() const { return mesajlar.empty() ? olusma : mesajlar.back().zaman; }
    int okunmamis() const;
};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    int sayi = 60;
    std::vector<Talep> talepler;
    QHash<qint64, Ek> ekler;
    qint64 sonrakiTalep = 1;
    qint64 sonrakiMesaj = 1;
    qint64 sonrakiEk = 1;
};

// The dictionary: the built-in lists of the client plus one category it lacks ("muhasebe").
Json sozlukJson();
// The options of one list ("kategoriler", "oncelikler", "durumlar") as value and label.
std::vector<std::pair<QString, QString>> secenekler(const char *liste);
// A value's label in that list; empty for a value the list lacks.
QString etiket(const char *liste, const QString &deger);

void uret(Durum &d);
// A file's type by its leading bytes: the four pictures and PDF; empty for anything else.
QByteArray ekTuru(const QByteArray &bayt);

} // namespace tarvix::demo::destek
