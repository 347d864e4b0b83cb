/*
 * Keeps printed reports in the user's pending file until the server settles them, and sends what
 * is still owed. Entries are written by koy, read back by hepsi and removed by sil, all under one
 * key prefix. A round in gonder walks the list hepsi returned and removes each entry after its
 * answer, so an interrupted round leaves the rest on disk. With a null dosya_ every operation does
 * nothing and the lists are empty.
 */
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/yazdirma/oto/baski_hata.h"

#include <QDateTime>

namespace tarvix {

namespace {

// Marks this class's entries in the pending file: koy and sil build "basildi:<kimlik>" and hepsi
// skips keys without it, so changing it would orphan the entries already on disk.
const QString kOnek = QStringLiteral("basildi:");

QList<SiparisAnahtari> ogelerOku(const Json &govde) {
    QList<SiparisAnahtari> l;
    const auto it = govde.find("ogeler");
    if (it == govde.end() || !it->is_array())
        return l;
    // is_object comes first because value() throws on anything else; a missing field reads as
    // null, fails is_string, and only that order is skipped.
    for (const Json &o : *it)
        if (o.is_object() && o.value("kanal", Json()).is_string() &&
            o.value("siparis_no", Json()).is_string())
            l << SiparisAnahtari{QString::fromStdString(o["kanal"].get<std::string>()),
                                 QString::fromStdString(o["siparis_no"].get<std::string>())};
    return l;
}

} // namespace

bool keRaporReddedildi(int durum) {
    return durum == 403 || durum == 404 || durum == 422;
}

KeBildirilecekler::KeBildirilecekler(std::shared_ptr<BekleyenYazmalar> dosya) : dosya_(std::move(dosya)) {}

KeBildirilecekler KeBildirilecekler::oturumun(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const MobileUser *k = auth ? auth->state().girisYapan() : nullptr;
    if (!k)
        return KeBildirilecekler(nullptr);
    const MobileUser &u = *k;
    return KeBildirilecekler(
        std::make_shared<BekleyenYazmalar>(QStringLiteral("kargo_etiket"), u.companyId, u.id));
}

bool KeBildirilecekler::koy(const BasildiParcasi &parca) const {
    if (!dosya_)
        return false;
    // The id is stored in the entry as well as in its key, so hepsi can restore it without cutting
    // the prefix off.
    BekleyenYazma k{.kimlik = parca.kimlik,
                    .govde = Json{{"ogeler", siparisAnahtarlariJson(parca.ogeler)}},
                    .zaman = QDateTime::currentDateTimeUtc()};
    return dosya_->koy(kOnek + parca.kimlik, k);
}

void KeBildirilecekler::sil(const QString &kimlik) const {
    if (dosya_)
        dosya_->sil(kOnek + kimlik, kimlik);
}

QList<BasildiParcasi> KeBildirilecekler::hepsi() const {
    QList<BasildiParcasi> l;
    if (!dosya_)
        return l;
    // An entry with no readable order is left out, so gonder never sends an empty report.
    for (const auto &[anahtar, kayit] : dosya_->hepsi())
        if (anahtar.startsWith(kOnek))
            if (QList<SiparisAnahtari> ogeler = ogelerOku(kayit.govde); !ogeler.isEmpty())
                l << BasildiParcasi{std::move(ogeler), kayit.kimlik};
    return l;
}

QSet<QString> KeBildirilecekler::anahtarlar() const {
    QSet<QString> s;
    for (const BasildiParcasi &p : hepsi())
        for (const SiparisAnahtari &o : p.ogeler)
            s.insert(o.anahtar());
    return s;
}

QCoro::Task<BasildiSonucu> KeBildirilecekler::gonder(KargoEtiketIstemci &istemci,
                                                     QPointer<QObject> bekci) const {
    // Copies: the round goes on over its own waits whatever becomes of the caller.
    const std::shared_ptr<BekleyenYazmalar> dosya = dosya_;
    // The coroutine can outlive the handle it was called on, as it does in
    // keBildirilecekleriGonder, so after this line it works through its own handle and never
    // through this.
    const KeBildirilecekler ben(dosya);
    BasildiSonucu toplam;
    for (const BasildiParcasi &p : ben.hepsi()) {
        // Tested before each use of istemci, which is only a reference; the steps after the await
        // touch just the file and local values.
        if (!bekci)
            break;
        QList<BasildiParcasi> tek{p};
        std::exception_ptr hata;
        BasildiSonucu s;
        try {
            s = co_await istemci.basildi(std::move(tek));
        } catch (...) {
            hata = std::current_exception();
        }
        // A 422 passes on to sil with s still empty, so it adds nothing to the total; a 500 ends
        // the round with this chunk still in the file.
        if (hata && !keRaporReddedildi(BaskiHata::den(hata).durum()))
            break;
        ben.sil(p.kimlik);
        for (const auto &[kanal, numaralar] : s.basimlar)
            toplam.basimlar.append({kanal, numaralar});
        toplam.bulunamayanlar << s.bulunamayanlar;
    }
    co_return toplam;
}

void keBildirilecekleriGonder(Kapsayici &oturum, QObject *bekci) {
    const KeBildirilecekler b = KeBildirilecekler::oturumun(oturum);
    if (b.hepsi().isEmpty())
        return;
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle, even after b is gone.
    b.gonder(kargoEtiketIstemciProvider(oturum), bekci);
}

} // namespace tarvix
