/*
 * Supplies the products list's query and its writes on top of KanalSekmeDenetleyici. Changes of
 * search, filter or size return to page 1 and start a read. yaz and ayniyiGonder take the lock,
 * start the write and hand it to bitir with a reload on success, while gonderimYaz goes to the
 * write flow without the lock.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// Every open outcome of the tab carries the one text, whatever the write's advice.
QString urunBelirsizMetni(const std::exception_ptr &, const QString &) {
    return IdefixUrunDenetleyici::kBelirsizMetin;
}

} // namespace

IdefixUrunDenetleyici::IdefixUrunDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : KanalSekmeDenetleyici(oturum,
                            {.listeYolu = QStringLiteral("/kanal-idefix/urunler"),
                             .onek = QStringLiteral("idf:"),
                             .belirsizMetni = urunBelirsizMetni},
                            std::move(bekleyen), ust) {
    bekleyenleriAl();
}

void IdefixUrunDenetleyici::aramaBitti() {
    sayfa_ = 1;
    yukleBaslat();
}

bool IdefixUrunDenetleyici::stokGonder() const {
    // False as well while nothing has been read yet.
    return veri() && azAlan(*veri(), "stok_gonder") == Json(true);
}

QList<IdfUrunSatiri> IdefixUrunDenetleyici::satirlar() const {
    return listeSatirlari<IdfUrunSatiri>("satirlar");
}

AzSorgu IdefixUrunDenetleyici::sorgu() const {
    AzSorgu q;
    aramaEkle(q);
    kanalSorguyaEkle(q, QStringLiteral("filtre"), filtre_);
    q.append({QStringLiteral("adet"), QString::number(adet_)});
    q.append({QStringLiteral("sayfa"), QString::number(sayfa_)});
    return q;
}

void IdefixUrunDenetleyici::filtreSec(const QString &anahtar) {
    filtre_ = anahtar;
    sayfa_ = 1;
    yukleBaslat();
}

void IdefixUrunDenetleyici::adetSec(int adet) {
    adet_ = (adet == 20 || adet == 50 || adet == 100 || adet == 200) ? adet : 50;
    // The old page number would point at other rows under a new size: page 4 starts at row 151
    // with 50 per page, but at row 601 with 200.
    sayfa_ = 1;
    yukleBaslat();
}

void IdefixUrunDenetleyici::sayfaGit(int sayfa) {
    // Zero and negative numbers become 1; there is no upper limit here.
    sayfa_ = std::max(1, sayfa);
    yukleBaslat();
}

QCoro::Task<KanalYazimSonucu> IdefixUrunDenetleyici::isi(const IdfYazim &y) {
    // Without a key the write goes out plainly; with one it takes the uncertain-write flow, which
    // tracks it under that key.
    if (y.stokFiyatAnahtari.isEmpty())
        return duzYaz(y.yol, y.yol, y.govde, QString(), y.alim);
    return akistaYaz({.anahtar = y.stokFiyatAnahtari, .yol = y.yol, .govde = y.govde, .alim = y.alim});
}

QCoro::Task<KanalYazimSonucu> IdefixUrunDenetleyici::gonderimYaz(IdfYazim yazim) {
    QCoro::Task<KanalYazimSonucu> t = akistaYaz(
        {.anahtar = yazim.stokFiyatAnahtari, .yol = yazim.yol, .govde = yazim.govde, .alim = yazim.alim});
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixUrunDenetleyici::yaz(IdfYazim yazim) {
    // The lock comes before the write is created, because a QCoro task starts running as soon as
    // it is called.
    if (!kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is = isi(yazim);
    // yazim lives in this frame until the write's task has ended.
    QCoro::Task<std::optional<KanalYazimSonucu>> son = bitir(std::move(is), Tazeleme::basarida, kTamamlandi);
    co_return co_await std::move(son);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixUrunDenetleyici::ayniyiGonder(QString anahtar) {
    // Checked before the lock is taken, so a key that is not open returns without leaving the tab
    // busy.
    if (mesgul() || !acikMi(anahtar))
        co_return std::nullopt;
    kilitAl();
    // Only the key is passed on: the caller cannot supply a different body for the resend.
    QCoro::Task<KanalYazimSonucu> is = akistaTekrar(anahtar);
    QCoro::Task<std::optional<KanalYazimSonucu>> son = bitir(std::move(is), Tazeleme::basarida, kTamamlandi);
    co_return co_await std::move(son);
}

} // namespace tarvix
