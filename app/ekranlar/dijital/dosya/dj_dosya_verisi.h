#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/kit/ikon.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QColor>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// The category of external design links.
inline QString djLinkKategorisi() {
    return QStringLiteral("psd_ai_figma_link");
}

// A client choice of the archive: the name (may be empty) and the id (above 0).
struct DjDosyaCarisi {
    QString ad;
    qint64 id = 0;
    friend bool operator==(const DjDosyaCarisi &, const DjDosyaCarisi &) = default;
};

// One answer of "/dijital/dosyalar": the records in the server's order and its categories.
struct DjDosyaListesi {
    QList<DjDosya> dosyalar;
    DjSozluk kategoriler;

    static DjDosyaListesi json(const Json &veri, const QUrl &webKoku);
};

// What the archive shows for one (client, category): the list, the client choices, the
// categories (the server's, else the built-in ten) and when it was fetched.
struct DjDosyaVerisi {
    DjDosyaListesi liste;
    QList<DjDosyaCarisi> cariler;
    DjSozluk kategoriler;
    QDateTime alinma;
};

// The client choices of an answer's "cariler": id from "cari_id" (else "id", leniently), only
// above 0; name from the first of "cari_adi", "ad", "baslik", "unvan", "name", trimmed.
QList<DjDosyaCarisi> djDosyaCarileri(const Json &v);
// The ten categories used when the server names none.
const DjSozluk &djVarsayilanDosyaKategorileri();
// A category's colour and icon on the cards.
QColor djKategoriRengi(const QString &kod);
Ikon djKategoriIkonu(const QString &kod);
// The day shown on a card: "05.03.2026"; a text starting "0000" or unreadable as it is, "—"
// for none.
QString djDosyaGunu(const QString &metin);
// The address a card opens or copies, and its uploader's whole name.
QString djAcilacakUrl(const DjDosya &d);
QString djYukleyen(const DjDosya &d);
// Whether an archive address may go to the browser: exactly "http" or "https" with a host and
// no user part. A file link needs no session, so nothing else (data:, file:, a handler) opens.
bool djDosyaAdresiAcilir(const QString &adres);

QCoro::Task<DjDosyaVerisi> dosyaVerisi(DijitalIstemci istemci, qint64 cariId, QString kategori);

// The archive's key: the client (0: all) and the category ("" : all).
struct DjDosyaSorgusu {
    qint64 cariId = 0;
    QString kategori;
    friend bool operator==(const DjDosyaSorgusu &, const DjDosyaSorgusu &) = default;
};
inline size_t qHash(const DjDosyaSorgusu &s, size_t tohum = 0) {
    return qHashMulti(tohum, s.cariId, s.kategori);
}

// The session's archive reads by (client, category), retried by the module's rule.
TARVIX_OTURUM_SAGLAYICISI(DijitalDosyaSaglayici, dijitalDosyaProvider,
                          SaglayiciAilesi<DjDosyaSorgusu, DjDosyaVerisi>);

} // namespace tarvix
