/*
 * Sends expense, category and recurring-template writes through the shared uncertain-write flow.
 * masrafAyari gives the flow a record key and a sender for one kind of write and one id;
 * MasrafYazici::gonder prepares the body, and gonderIc later unpacks it into the matching client
 * call. The record keys tie the parts together: the flow files an open write under its key, and
 * masrafBekleyenleriSonuclandir reads the same key back to settle payment records from a freshly
 * loaded list.
 */
#include "app/ekranlar/finans/masraf/masraf_yazma.h"

#include "app/ekranlar/finans/fin_yazici_govde.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"

#include <QHash>

namespace tarvix {

// Emits the flow template's members for this result type in this translation unit, where the
// header with their bodies is included.
template class FinYazici<MasrafYazmaSonucu>;

namespace {

// The chosen document travels inside the flow's body, so a changed file is a changed write and
// a write taken up from the pending file still has its bytes.
constexpr const char *kBelge = "_belge";

using Tur = MasrafYazici::Tur;

MasrafYazmaSonucu sonuctan(const MasrafSonucu &s) {
    return {.mesaj = s.mesaj, .uyari = s.uyari};
}

// Makes the one client call that belongs to the kind of write and brings its answer into the
// common result. The body and request id are taken by value because they must live in the
// coroutine's frame across the co_await; references to a caller's temporaries could dangle. A
// failure of the client call passes through to the awaiting flow.
QCoro::Task<MasrafYazmaSonucu> gonderIc(const MasrafIstemci *c, Tur tur, qint64 id, Json govde,
                                        QString islemId) {
    switch (tur) {
    case Tur::kayit: {
        std::optional<MasrafBelgesi> belge;
        // Undoes the packing done in MasrafYazici::gonder. The document must be copied out before
        // the erase below, and the erase must come before the call so that the private key and its
        // base64 text are not sent as a field of the expense.
        if (const Json &b = azAlan(govde, kBelge); b.is_object()) {
            const std::string veri = b.value("veri", std::string());
            belge = MasrafBelgesi{.ad = crS(azAlan(b, "ad")),
                                  .baytlar = QByteArray::fromBase64(QByteArray::fromStdString(veri))};
        }
        govde.erase(kBelge);
        const MasrafSonucu s =
            co_await c->kaydetGovde(id, std::move(govde), std::move(belge), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::sil: {
        const MasrafSonucu s = co_await c->sil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::odendi: {
        const MasrafSonucu s =
            co_await c->odendi(id, crI(azAlan(govde, "hesap_id")), crS(azAlan(govde, "odeme_tarihi")),
                               crS(azAlan(govde, "odeme_yontemi")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::odenmedi: {
        const MasrafSonucu s = co_await c->odenmedi(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::belgeSil: {
        const MasrafSonucu s = co_await c->belgeSil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::kalemEkle: {
        // The only kind that fills kalem, giving the caller the category the client returned.
        const MasrafKalemi k = co_await c->kalemEkle(crS(azAlan(govde, "ad")), std::move(islemId));
        co_return MasrafYazmaSonucu{.kalem = k};
    }
    case Tur::kalemGuncelle:
        co_await c->kalemGuncelle(id, crS(azAlan(govde, "ad")), std::move(islemId));
        co_return MasrafYazmaSonucu{};
    case Tur::kalemSil: {
        const QString mesaj = co_await c->kalemSil(id, std::move(islemId));
        co_return MasrafYazmaSonucu{.mesaj = mesaj};
    }
    case Tur::tekrarKaydet: {
        const MasrafSonucu s = co_await c->tekrarKaydetGovde(std::move(govde), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarDuzenle: {
        const MasrafSonucu s =
            co_await c->tekrarDuzenle(id, crS(azAlan(govde, "ad")), crS(azAlan(govde, "bitis")),
                                      crD(azAlan(govde, "tutar")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarDurum: {
        const MasrafSonucu s = co_await c->tekrarDurum(id, crB(azAlan(govde, "aktif")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarSil: {
        const MasrafSonucu s = co_await c->tekrarSil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    }
    // Every case above returns, so this is reached only by a value that matches none of them.
    throw std::logic_error("masraf yazma türü");
}

// Names the record of one write, so different actions on one expense do not share a record: for id
// 42, an edit is "masraf:42" and a payment "masraf:42:odendi". New records have no id yet and
// share "masraf:yeni". masrafBekleyenleriSonuclandir splits these texts at ":" and expects three
// parts for an action, so the two must change together.
QString masrafKayitAnahtari(Tur tur, qint64 kayitId) {
    const QString id = QString::number(kayitId);
    switch (tur) {
    case Tur::kayit:
        return kayitId > 0 ? QStringLiteral("masraf:") + id : QStringLiteral("masraf:yeni");
    case Tur::sil:
        return QStringLiteral("masraf:%1:sil").arg(id);
    case Tur::odendi:
        return QStringLiteral("masraf:%1:odendi").arg(id);
    case Tur::odenmedi:
        return QStringLiteral("masraf:%1:odenmedi").arg(id);
    case Tur::belgeSil:
        return QStringLiteral("masraf:%1:belge-sil").arg(id);
    case Tur::kalemEkle:
        return QStringLiteral("masraf-kalem:yeni");
    case Tur::kalemGuncelle:
        return QStringLiteral("masraf-kalem:") + id;
    case Tur::kalemSil:
        return QStringLiteral("masraf-kalem:%1:sil").arg(id);
    case Tur::tekrarKaydet:
        return QStringLiteral("masraf-tekrar:yeni");
    case Tur::tekrarDuzenle:
        return QStringLiteral("masraf-tekrar:") + id;
    case Tur::tekrarDurum:
        return QStringLiteral("masraf-tekrar:%1:durum").arg(id);
    case Tur::tekrarSil:
        break;
    }
    return QStringLiteral("masraf-tekrar:%1:sil").arg(id);
}

MasrafYazici::Ayar masrafAyari(Kapsayici &oturum, Tur tur, qint64 id) {
    const MasrafIstemci *c = &masrafIstemciProvider(oturum);
    // Paying and taking the payment back undo each other: once one is stored, a record of the
    // other left open from before is stale.
    QStringList eskittigi;
    if (tur == Tur::odendi)
        eskittigi << masrafKayitAnahtari(Tur::odenmedi, id);
    else if (tur == Tur::odenmedi)
        eskittigi << masrafKayitAnahtari(Tur::odendi, id);
    // The sender works in two steps: the outer call fixes the body, the inner one takes the
    // request id. The inner lambda keeps its own copy of the body and copies it again for each
    // call, so it can be called repeatedly with the same content. It is not a coroutine itself;
    // gonderIc's frame holds everything the send needs except the client, which must outlive it.
    // Only a new expense sets anahtarli.
    return {.kayitAnahtari = masrafKayitAnahtari(tur, id),
            .anahtarli = tur == Tur::kayit && id < 1,
            .gonderim = [c, tur, id](const Json &govde) -> MasrafYazmaAkisi::Gonderim {
                return [c, tur, id, govde](QString islemId) {
                    return gonderIc(c, tur, id, govde, std::move(islemId));
                };
            },
            .eskittigi = eskittigi};
}

} // namespace

void masrafBekleyenleriSonuclandir(Kapsayici &oturum, const MasrafListesi &liste) {
    // An empty list says nothing about any expense, so no record could be settled from it.
    if (liste.satirlar.isEmpty())
        return;
    const std::shared_ptr<BekleyenYazmalar> dosya = finBekleyenYazmalar(oturum);
    if (!dosya)
        return;
    QHash<QString, bool> odendi;
    for (const MasrafSatiri &m : liste.satirlar)
        odendi.insert(QString::number(m.id), m.odendi());
    bekleyenleriSonuclandir(*dosya, [&odendi](const QString &anahtar, const BekleyenYazma &) {
        const QStringList p = anahtar.split(u':');
        // Only expense actions qualify: "masraf:42:odendi" looks up 42, while "masraf:yeni" has
        // two parts and "masraf-kalem:42:sil" another prefix. An expense that is not in this list
        // also leaves its record open, as the list may be just one page. Other actions, such as
        // "masraf:42:sil", get past the lookup but match neither state below.
        const auto it = p.size() == 3 && p[0] == u"masraf" ? odendi.constFind(p[1]) : odendi.constEnd();
        if (it == odendi.constEnd())
            return BekleyenDurumu::acik;
        // The list shows the state the write makes: it was stored (a payment that never went
        // leaves the row unpaid, and its record stays open).
        if ((p[2] == u"odendi" && *it) || (p[2] == u"odenmedi" && !*it))
            return BekleyenDurumu::yazilmis;
        return BekleyenDurumu::acik;
    });
}

MasrafYazici::MasrafYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust)
    : FinYazici(oturum, masrafAyari(oturum, tur, kayitId), ust), tur_(tur) {}

QCoro::Task<MasrafYazici::Sonuc> MasrafYazici::gonder(Json govde, std::optional<MasrafBelgesi> belge) {
    // The flow hands its request id to gonderIc separately, so the key that MasrafTaslagi::govde
    // may have written is taken out of the body. The body must be a JSON object, because erasing
    // by key throws on any other type, null included.
    govde.erase("istek_anahtari");
    // JSON text cannot hold arbitrary bytes, hence base64, which turns every 3 bytes into 4
    // characters. For any other kind of write a given document is ignored.
    if (belge && tur_ == Tur::kayit)
        govde[kBelge] = {{"ad", belge->ad.toStdString()}, {"veri", belge->baytlar.toBase64().toStdString()}};
    return FinYazici::gonder(std::move(govde));
}

} // namespace tarvix
