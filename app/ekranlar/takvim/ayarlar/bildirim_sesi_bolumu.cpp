#include "app/ekranlar/takvim/ayarlar/bildirim_sesi_bolumu.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/bildirim_tercih_hatasi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ayarlar/ayar_bolumu_parcalari.h"
#include "app/ekranlar/takvim/ayarlar/ses_kutusu.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString turEtiketi(const QString &tur) {
    for (const BildirimSesTuru &t : bildirimSesTurleri())
        if (t.anahtar == tur)
            return t.etiket;
    return tur;
}

} // namespace

BildirimSesiBolumu::BildirimSesiBolumu(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), tur_(kTakvimSesiTuru) {
    setObjectName(QStringLiteral("bildirim-sesi"));
    auto *d = dpxDikeyDuzen(this, 12);
    auto *giris = new QLabel(
        QStringLiteral(
            "Her bildirim türü için ayrı ses seçebilirsiniz. Bu seçim yalnız sizin hesabınız ve bu "
            "bilgisayar (masaüstü uygulaması + web paneli) için geçerlidir; telefondaki Tarvix "
            "uygulamasının sesleri ayrıdır. Firmanın takvim ayarlarını değiştirmez."),
        this);
    giris->setWordWrap(true);
    d->addWidget(giris);
    // The chips and the boxes wrap to the card's width.
    auto *turler = new SarmaliAlan(this);
    turler_ = turler;
    // The chosen kind's chip in the page's accent, as the boxes mark the chosen sound.
    turler->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 15px; "
                       "padding: 5px 14px; color: %3; font-weight: 600; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:checked { background: %5; border-color: %6; color: %6; }"
                       "QPushButton:disabled { color: %7; }")
            .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::Palet::gri200),
                 Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::gri50),
                 Tema::stilRengi(TkPalet::ayarSeciliZemin), Tema::stilRengi(TkPalet::ayarVurgusu),
                 Tema::stilRengi(Tema::Palet::gri400)));
    for (const BildirimSesTuru &t : bildirimSesTurleri()) {
        auto *b = new QPushButton(turler_);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("tur-") + t.anahtar);
        b->setToolTip(t.aciklama);
        connect(b, &QPushButton::clicked, this, [this, k = t.anahtar] { turSec(k); });
        turler->ekle(b);
        turDugmeleri_ << b;
    }
    d->addWidget(turler_);
    uyari_ = new QLabel(
        QStringLiteral("Kayıtlı tercihiniz alınamadı; şimdilik varsayılan ses (Nazik) kullanılıyor. "
                       "Seçim yaparsanız kaydetmeyi deneriz."),
        this);
    uyari_->setObjectName(QStringLiteral("ses-uyarisi"));
    tkAyarNotuBicimle(uyari_);
    d->addWidget(uyari_);
    yukleniyor_ = new QLabel(QStringLiteral("Tercihler yükleniyor…"), this);
    d->addWidget(yukleniyor_);
    kutular_ = new SarmaliAlan(this);
    d->addWidget(kutular_);
    QPushButton *denemeDugmesi = tkOrnekSirasiEkle(
        d, this, QStringLiteral("Deneme bildirimi göster"), QStringLiteral("deneme-bildirimi"),
        QStringLiteral("Ekranın sağ altında örnek bir hatırlatma kartı açılır; düğmeleri sunucuya bir şey "
                       "göndermez."));
    connect(denemeDugmesi, &QPushButton::clicked, this, &BildirimSesiBolumu::deneme);
    // The sample cards' actions come here while the card is open, and reach nothing after.
    denemeKaydi_ = bildirimMerkeziProvider(oturum_).isleyiciKaydet(
        QString::fromLatin1(kDenemeKaynagi), [this](BildirimOlayi o) { return denemeOlayi(std::move(o)); });
    connect(&bildirimTercihleriProvider(oturum_), &BildirimTercihleriNotifier::degisti, this,
            &BildirimSesiBolumu::ciz);
    ciz();
}

BildirimSesiBolumu::~BildirimSesiBolumu() {
    bildirimMerkeziProvider(oturum_).isleyiciBirak(QString::fromLatin1(kDenemeKaynagi), denemeKaydi_);
}

void BildirimSesiBolumu::deneme() {
    const BildirimTercihleri tercih =
        bildirimTercihleriProvider(oturum_).deger().value_or(BildirimTercihleri{});
    const QString ses = tur_ == kTakvimSesiTuru ? tercih.takvimSesi : tercih.sesi(tur_);
    BildirimMerkezi &merkez = bildirimMerkeziProvider(oturum_);
    ZelpaBildirim kart = merkez.denemeHatirlatmasi(
        {.ertelemeSecenekleri = hatirlatmaErtelemeSecenekleri(), .ses = std::optional<QString>(ses)});
    tkOrnekBildirimGoster(this, &merkez, std::move(kart), QStringLiteral("Deneme bildirimi gösterilemedi"));
}

QCoro::Task<> BildirimSesiBolumu::denemeOlayi(BildirimOlayi olay) {
    const QString e = olay.eylem;
    if (e == u"kapat" || e == u"zaman")
        co_return;
    QPointer<BildirimSesiBolumu> ben(this);
    Kapsayici &oturum = oturum_;
    if (e == u"ac")
        co_await hatirlatmaPenceresiniOneGetir(oturum);
    if (!ben)
        co_return;
    QString metin = e;
    if (e == u"ac")
        metin = QStringLiteral("Karta tıklandı (Aç)");
    else if (e == u"ok")
        metin = QStringLiteral("Okundu");
    else if (e == u"tm")
        metin = QStringLiteral("Tamamla");
    else if (e == u"er")
        metin =
            QStringLiteral("Ertele · ") + QString::number(olay.ertelemeDakikasi()) + QStringLiteral(" dk");
    dpxBildirim(ben->window(), QStringLiteral("Deneme bildirimi: ") + metin,
                {.alt = QStringLiteral("Deneme kartı sunucuya bir şey göndermez.")});
}

QString BildirimSesiBolumu::uyari() const {
    return uyari_->isHidden() ? QString() : uyari_->text();
}

void BildirimSesiBolumu::turSec(const QString &tur) {
    if (kaydediyor())
        return;
    tur_ = tur;
    ciz();
}

QString BildirimSesiBolumu::calinacak(const QString &kod) const {
    const std::optional<BildirimTercihleri> &t = bildirimTercihleriProvider(oturum_).deger();
    return kod == kSistemBildirimSesi ? t.value_or(BildirimTercihleri{}).takvimSesi : kod;
}

void BildirimSesiBolumu::dinle(const QString &kod) {
    bildirimSesiProvider(oturum_).cal(calinacak(kod));
}

void BildirimSesiBolumu::sec(const QString &kod) {
    const std::optional<BildirimTercihleri> &t = bildirimTercihleriProvider(oturum_).deger();
    const BildirimTercihleri tercih = t.value_or(BildirimTercihleri{});
    dinle(kod);
    const QString kayitli = tur_ == kTakvimSesiTuru ? tercih.takvimSesi : tercih.kayitli(tur_);
    if (kod == kayitli || kaydediyor())
        return;
    kaydedilen_ = kod;
    ciz();
    QPointer<BildirimSesiBolumu> ben(this);
    [](QPointer<BildirimSesiBolumu> ben, BildirimTercihleriNotifier *n, QString tur,
       QString kod) -> QCoro::Task<> {
        std::optional<QString> hata;
        try {
            co_await n->sesKaydet(tur, kod);
        } catch (const BildirimTercihHatasi &h) {
            hata = h.message();
        } catch (...) {
            hata = QStringLiteral("Bildirim sesi kaydedilemedi.");
        }
        if (!ben)
            co_return;
        ben->kaydedilen_.clear();
        if (hata)
            dpxBildirim(ben->window(), QStringLiteral("Bildirim sesi kaydedilemedi"),
                        {.alt = *hata, .hata = true});
        else
            dpxBildirim(
                ben->window(), QStringLiteral("Bildirim sesi kaydedildi"),
                {.alt = kod == kSistemBildirimSesi
                            ? turEtiketi(tur) + QStringLiteral(" bildirimleri takvim sesiyle çalacak.")
                            : turEtiketi(tur) + QStringLiteral(" bildirimlerinde “") + bildirimSesiAdi(kod) +
                                  QStringLiteral("” çalacak.")});
        ben->ciz();
    }(ben, &bildirimTercihleriProvider(oturum_), tur_, kod);
}

void BildirimSesiBolumu::ciz() {
    const std::optional<BildirimTercihleri> &t = bildirimTercihleriProvider(oturum_).deger();
    // Shown exactly when the preferences are known and did not come from the server.
    uyari_->setVisible(t && !t->sunucudan);
    yukleniyor_->setVisible(!t);
    const BildirimTercihleri tercih = t.value_or(BildirimTercihleri{});
    for (int i = 0; i < turDugmeleri_.size(); ++i) {
        const BildirimSesTuru &tur = bildirimSesTurleri().at(i);
        QString metin = tur.etiket;
        if (tur.anahtar != kTakvimSesiTuru && tercih.kayitli(tur.anahtar) != kSistemBildirimSesi)
            metin += QStringLiteral(" · ") + bildirimSesiAdi(tercih.kayitli(tur.anahtar));
        turDugmeleri_[i]->setText(metin);
        turDugmeleri_[i]->setChecked(tur.anahtar == tur_);
        turDugmeleri_[i]->setEnabled(!kaydediyor());
    }
    // The boxes go later: this may run inside a box's own click.
    kutular_->bosalt();
    kutular_->setVisible(bool(t));
    if (!t)
        return;
    QList<BildirimSesTanimi> secenekler;
    if (tur_ != kTakvimSesiTuru)
        secenekler << BildirimSesTanimi{kSistemBildirimSesi, QStringLiteral("Takvim sesiyle aynı")};
    secenekler << tercih.sesler;
    const QString varsayilan = tur_ == kTakvimSesiTuru ? kVarsayilanBildirimSesi : kSistemBildirimSesi;
    const QString secili =
        kaydediyor() ? kaydedilen_ : (tur_ == kTakvimSesiTuru ? tercih.takvimSesi : tercih.kayitli(tur_));
    for (const BildirimSesTanimi &s : secenekler) {
        auto *b = new SesKutusu({.kod = s.kod,
                                 .ad = s.ad,
                                 .secili = s.kod == secili,
                                 .kaydediliyor = kaydediyor() && s.kod == kaydedilen_,
                                 .varsayilan = s.kod == varsayilan,
                                 .tiklanir = !kaydediyor()},
                                kutular_);
        // While a save runs no box reacts; the listen buttons still play.
        connect(b, &QPushButton::clicked, this, [this, k = s.kod] {
            if (!kaydediyor())
                sec(k);
        });
        connect(b, &SesKutusu::dinlendi, this, [this, k = s.kod] { dinle(k); });
        kutular_->ekle(b);
    }
}

} // namespace tarvix
