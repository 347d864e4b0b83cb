#pragma once

#include "app/ekranlar/hazirlanan_ekran.h"

// Short forms for writing rows of the route table: a query value by its name, an argument by its
// name, and a row whose screen takes no arguments.
namespace tarvix::rota_satirlari {

inline QString metin(const RotaParcalari &r, const char *ad) {
    return sorguMetni(r.sorgu, QString::fromLatin1(ad));
}

inline qint64 sayi(const RotaParcalari &r, const char *ad, qint64 varsayilan = 0) {
    return sorguSayisi(r.sorgu, QString::fromLatin1(ad), varsayilan);
}

// Whether a part of a path is a record's number: ASCII digits only, and at least one.
inline bool numara(const QString &metin) {
    if (metin.isEmpty())
        return false;
    for (const QChar c : metin)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

inline EkranArgumani a(const char *ad, const QString &deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
inline EkranArgumani a(const char *ad, qint64 deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
inline EkranArgumani a(const char *ad, int deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
inline EkranArgumani a(const char *ad, bool deger) {
    return arguman(QString::fromLatin1(ad), deger);
}

inline EkranKurucu yalin(const RotaParcalari &r, const char *ekran, const QString &modul) {
    return hazirlanan(r, QString::fromLatin1(ekran), modul);
}

inline RotaFabrikasi yalinSatir(const char *ekran, const QString &modul) {
    return [ekran, modul](const RotaParcalari &r) {
        return yalin(r, ekran, modul);
    };
}

} // namespace tarvix::rota_satirlari
