/*
 * Shows the account form's screen: a strip for the open create on top, and below it one page at a
 * time, which is the no-permission frame, the loading or error frame, or the form body. The
 * controller's signals and permission changes lead to ciz, which swaps the page only when its kind
 * or the frame's text differs, so a built body keeps its controls through redraws. State goes down
 * to the body through durumuAktar and values through degerleriAktar, while edits and requests come
 * back through signals connected when the body is made.
 */
#include "app/ekranlar/cari/cari_form_ekrani.h"

#include "app/ekranlar/cari/cari_form_denetleyici.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_form_durumu.h"

#include <QVBoxLayout>

namespace tarvix {

CariFormEkrani::CariFormEkrani(Kapsayici &kapsayici, qint64 id, const QString &tip, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici),
      denetleyici_(new CariFormDenetleyici(kapsayici, id, tip, this, this)), dizi_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("cari-form"));
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(0);
    // The open create's band, over the page: its three ways on are the only ones while it shows.
    bantYeri_ = new QWidget(this);
    auto *bantDizisi = new QVBoxLayout(bantYeri_);
    bantDizisi->setContentsMargins(24, 16, 24, 0);
    CariFormDenetleyici *dn = denetleyici_;
    BelirsizBant::Ayar bantAyari;
    bantAyari.dugmeler = {
        {BelirsizBant::kSorgula, QStringLiteral("durumuSorgula"), [dn] { dn->durumuSor(); }, true},
        {BelirsizBant::kKaydedildiSay, QStringLiteral("kaydedildiSay"),
         [dn] {
             dn->kaydedildiSay();
         }},
        {BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), [dn] { dn->tekrarDene(); }, false, true}};
    bant_ = new BelirsizBant(std::move(bantAyari), bantYeri_);
    bantDizisi->addWidget(bant_);
    // Starts with no text and not busy, the same call bandiCiz makes while no create is open.
    bant_->goster(QString(), false);
    bantYeri_->hide();
    dizi_->addWidget(bantYeri_);
    connect(denetleyici_, &CariFormDenetleyici::degisti, this, &CariFormEkrani::ciz);
    connect(denetleyici_, &CariFormDenetleyici::degerlerDegisti, this, &CariFormEkrani::degerleriAktar);
    connect(denetleyici_, &CariFormDenetleyici::kirliDegisti, this, [this](bool kirli) {
        // The flag can change before a body exists; ciz then passes the current one when it makes
        // the body.
        if (govde_)
            govde_->kirliAyarla(kirli);
    });
    connect(&cariYetkiProvider(kapsayici), &CariYetkiNotifier::degisti, this, &CariFormEkrani::ciz);
    // What the controller emitted in its own constructor came before these connections, so its
    // present state is drawn once here.
    ciz();
}

CariFormEkrani::~CariFormEkrani() = default;

// Replaces the page below the band. With Sayfa::govde the widget must really be a CariFormGovdesi,
// since the cast is unchecked. The old page goes by deleteLater because the swap can start from
// one of its own buttons, such as the retry.
void CariFormEkrani::sayfaKoy(QWidget *sayfa, Sayfa tur) {
    if (sayfa_) {
        sayfa_->hide();
        sayfa_->deleteLater();
    }
    govde_ = tur == Sayfa::govde ? static_cast<CariFormGovdesi *>(sayfa) : nullptr;
    sayfa_ = sayfa;
    sayfaTuru_ = tur;
    dizi_->addWidget(sayfa, 1);
    sayfa->show();
}

void CariFormEkrani::ciz() {
    const CariFormDenetleyici &d = *denetleyici_;
    const CariYetki yetki = crYetki(kapsayici_);
    const auto geri = [this] {
        ekranaGit(kapsayici_, denetleyici_->geriRota());
    };
    // Checked before the load state. If the permission goes during editing the body is dropped,
    // but the controller keeps the values and a later body is filled from them.
    if (!(d.yeni() ? yetki.ekle : yetki.duzenle)) {
        if (sayfaTuru_ != Sayfa::yetkiYok)
            sayfaKoy(cariFormYetkiCercevesi(d.yeni(), geri, this), Sayfa::yetkiYok);
        return;
    }
    if (!d.dolduruldu()) {
        const QString baslik = d.yeni() ? QStringLiteral("Yeni Cari") : QStringLiteral("Cariyi Düzenle");
        const QString alt = d.yeni() ? QStringLiteral("Müşteri ya da tedarikçi kaydı oluşturun.")
                            : d.yuklemeHatasi() ? QStringLiteral("Cari açılamadı")
                                                : QStringLiteral("Yükleniyor…");
        // A retry clears the error and turns the subtitle from "Cari açılamadı" into
        // "Yükleniyor…", so the frame is built anew; a redraw with the same texts keeps it.
        if (sayfaTuru_ != Sayfa::cerceve || cerceveHatasi_ != d.yuklemeHatasi() ||
            cerceveAltBasligi_ != alt) {
            cerceveHatasi_ = d.yuklemeHatasi();
            cerceveAltBasligi_ = alt;
            sayfaKoy(cariFormCercevesi(
                         baslik, alt, d.yuklemeHatasi(), [this] { denetleyici_->yukle(); }, geri, this),
                     Sayfa::cerceve);
        }
        return;
    }
    if (sayfaTuru_ != Sayfa::govde) {
        auto *g = new CariFormGovdesi(kapsayici_, d.id(), this);
        // Comes before the fill, because degerleriAktar does nothing until govde_ is set.
        sayfaKoy(g, Sayfa::govde);
        g->detayAyarla(d.detay());
        degerleriAktar();
        g->kirliAyarla(d.kirli());
        CariFormDenetleyici *dn = denetleyici_;
        // Connected after the fill, so putting the values into the controls does not come back as
        // an edit.
        connect(g, &CariFormGovdesi::duzenlendi, this, [this, g] {
            denetleyici_->degerleriAyarla(g->degerler());
            denetleyici_->aktifAyarla(g->aktif());
        });
        connect(g, &CariFormGovdesi::sayfaSecildi, dn, &CariFormDenetleyici::sekmeAyarla);
        connect(g, &CariFormGovdesi::vergiNoBirakildi, dn, &CariFormDenetleyici::vergiNoBirakildi);
        connect(g, &CariFormGovdesi::sorgulaIstendi, dn, [dn] { dn->vknSorgula(true); });
        connect(g, &CariFormGovdesi::kaydetIstendi, dn, &CariFormDenetleyici::kaydet);
        connect(g, &CariFormGovdesi::vazgecildi, dn, &CariFormDenetleyici::vazgec);
        // The band stands outside the form's frame but holds its fields all the same.
        g->durum().belirsizBandiKaydet(bant_);
        // The saves run on the page's state.
        dn->durumAyarla(&g->durum());
    }
    // Runs on each redraw of a filled form, not only when the body has just been made.
    durumuAktar();
}

void CariFormEkrani::bandiCiz() {
    const CariFormDenetleyici &d = *denetleyici_;
    // Found not stored, the fields take edits again: changed values go as a new account.
    bant_->alanlariTut(!d.yoklukGoruldu());
    bant_->goster(d.belirsiz() ? d.bantMetni() : QString(), d.bantMesgul());
    // isHidden reads the band's own flag. isVisible would be false whenever the strip around it is
    // hidden, and the strip could then not come back.
    bantYeri_->setVisible(!bant_->isHidden());
}

// Passes on everything but the values, so a redraw during typing does not write into the fields.
// The band is drawn even without a body.
void CariFormEkrani::durumuAktar() {
    bandiCiz();
    if (!govde_)
        return;
    const CariFormDenetleyici &d = *denetleyici_;
    govde_->hatalarAyarla(d.hatalar());
    govde_->sekmeAyarla(d.sekme());
    govde_->sonucAyarla(d.formMesaji());
    govde_->sorguAyarla(d.sorguKapali(), d.sorgulaniyor(), d.sorguTonu(), d.sorguMetni());
}

void CariFormEkrani::degerleriAktar() {
    if (!govde_)
        return;
    govde_->degerleriGoster(denetleyici_->degerler());
    govde_->aktifGoster(denetleyici_->aktif());
}

} // namespace tarvix
