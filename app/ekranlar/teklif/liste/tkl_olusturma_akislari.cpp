/*
 * Keeps one write flow per action and document and connects each to the pending file. akis finds
 * or makes the flow under the key from niyet, govde writes the body, and gonderim turns such a
 * body back into a request. bekleyenleriYukle walks the same path from the stored records after a
 * restart, so these functions must agree on the key and the two body fields.
 */
#include "app/ekranlar/teklif/liste/tkl_olusturma_akislari.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// These words are part of the stored keys and bodies; if one changes, bekleyenleriYukle skips the
// records written with the old one.
const QString kKopya = QStringLiteral("kopya");
const QString kRevizyon = QStringLiteral("revizyon");

std::shared_ptr<BekleyenYazmalar> bekleyenDosyasi(Kapsayici &oturum) {
    return kullanicininBekleyenYazmalari(oturum, QStringLiteral("teklif"));
}

// A plain coroutine function, never a capturing lambda.
QCoro::Task<TeklifYeniBelge> gonder(TeklifIstemci *istemci, bool revizyon, qint64 id, QString anahtar) {
    if (revizyon)
        co_return co_await istemci->revizyon(id, std::move(anahtar));
    co_return co_await istemci->kopyala(id, std::move(anahtar));
}

} // namespace

TklOlusturmaAkislari::TklOlusturmaAkislari(Kapsayici &oturum)
    : oturum_(oturum), dosya_(bekleyenDosyasi(oturum)) {}

TklOlusturmaAkislari::~TklOlusturmaAkislari() {
    // The open attempts stay in the pending file for the next sign-in of this user.
    for (TklOlusturmaAkisi *a : std::as_const(akislar_))
        a->kapat();
}

QString TklOlusturmaAkislari::niyet(Tur tur, qint64 belgeId) {
    return QStringLiteral("%1:%2").arg(tur == Tur::kopya ? kKopya : kRevizyon).arg(belgeId);
}

Json TklOlusturmaAkislari::govde(Tur tur, qint64 belgeId) {
    return Json{{"islem", (tur == Tur::kopya ? kKopya : kRevizyon).toStdString()}, {"id", belgeId}};
}

TklOlusturmaAkisi &TklOlusturmaAkislari::akis(Tur tur, qint64 belgeId) {
    const QString anahtar = niyet(tur, belgeId);
    if (TklOlusturmaAkisi *a = akislar_.value(anahtar))
        return *a;
    // The user's "Tekrar dene" is the resend: no automatic one behind the question.
    auto *a = new TklOlusturmaAkisi({}, {}, YazmaAkisiAyari{.otomatikTekrar = 0}, this);
    // The flow gets the file under the same key as the map, so a stored attempt finds its flow
    // again. Flows are not taken out of the map, so the returned reference holds as long as this
    // object.
    a->bekleyenDosyasiAyarla(dosya_, anahtar);
    akislar_.insert(anahtar, a);
    return *a;
}

// The body is read now and just plain values are captured, so the send can be repeated after g is
// gone. An action other than "revizyon" is sent as a copy, which is why bekleyenleriYukle checks
// the word first.
TklOlusturmaAkisi::Gonderim TklOlusturmaAkislari::gonderim(const Json &g) {
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    const bool revizyon = azS(azAlan(g, "islem")) == kRevizyon;
    const qint64 id = azI(azAlan(g, "id"));
    return [istemci, revizyon, id](QString anahtar) {
        return gonder(istemci, revizyon, id, std::move(anahtar));
    };
}

int TklOlusturmaAkislari::bekleyenleriYukle() {
    int n = 0;
    for (const auto &[anahtar, kayit] : dosya_->hepsi()) {
        const QString islem = azS(azAlan(kayit.govde, "islem"));
        const qint64 id = azI(azAlan(kayit.govde, "id"));
        // A record is taken up if its body is valid and its key matches that body:
        // {"islem":"kopya","id":7} stored under "revizyon:7" is skipped, because its key would be
        // "kopya:7".
        if (id <= 0 || (islem != kKopya && islem != kRevizyon) ||
            anahtar != niyet(islem == kKopya ? Tur::kopya : Tur::revizyon, id))
            continue;
        TklOlusturmaAkisi &a = akis(islem == kKopya ? Tur::kopya : Tur::revizyon, id);
        if (a.bekleyeniGeriYukle([this](const Json &g) { return gonderim(g); }))
            ++n;
    }
    return n;
}

bool TklOlusturmaAkislari::acik(Tur tur, qint64 belgeId) const {
    // Asking does not create a flow: an unknown key gives a null pointer, which means not open.
    const TklOlusturmaAkisi *a = akislar_.value(niyet(tur, belgeId));
    return a && !a->yeniIslemeAcik();
}

TklOlusturmaAkislari &tklOlusturmaAkislariProvider(Kapsayici &oturum) {
    return oturum.al<TklOlusturmaAkislari>();
}

} // namespace tarvix
