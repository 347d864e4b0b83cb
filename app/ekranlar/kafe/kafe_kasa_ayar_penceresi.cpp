/*
 * Shows a form in which the cafe's register is picked from the active ones, or a new one is opened
 * and picked in one go. yukle fills the settings and kur draws the changing areas again from the
 * fields. sec and olustur both send their write through yaz, which puts the answer back into the
 * fields and calls kur. While a write runs, kaydediliyor_ bars a second write, another pick and
 * the closing. The member coroutines check a guarded pointer before they touch a field after an
 * await, as the window may be gone by then.
 */
#include "app/ekranlar/kafe/kafe_kasa_ayar_penceresi.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace kasaayar {

// Font Awesome: cash register, check, plus, rotate.
constexpr Ikon kKasaSimgesi{0xF788};
constexpr Ikon kOnaySimgesi{0xF00C};
constexpr Ikon kArtiSimgesi{0x2B};
constexpr Ikon kYenileSimgesi{0xF2F1};

const QString kVarsayilanAd = QStringLiteral("Kafe Kasası");

QWidget *kasaBasligi(const QString &metin) {
    auto *y = new KfYazi(metin, dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    y->setContentsMargins(0, 10, 0, 0);
    return y;
}

kafe::ZBant *anahtarliBant(const QString &metin, KfTon ton, const QString &anahtar) {
    auto *b = new kafe::ZBant(metin, ton);
    b->setObjectName(anahtar);
    return b;
}

// Searches the inactive registers too. An id that is not in the list still gives a readable text,
// for example "Kasa #12".
QString kasaAdi(const KafeAyarlar &a, qint64 id) {
    for (const KafeKasaSecenegi &k : a.kasalar)
        if (k.id == id)
            return k.ad;
    return QStringLiteral("Kasa #") + QString::number(id);
}

// One register to choose: the radio mark, the name, its notes and the "Şu anki" badge.
class KasaSatiri : public KfUzerindeDugme {
public:
    // secili is the register picked in the form, etkin the one in use; they differ once the user
    // picks another. Both are fixed for the life of the row, so a new pick needs new rows, which
    // kur makes. A locked row gets neither the hand cursor nor a click connection.
    KasaSatiri(const KafeKasaSecenegi &k, bool secili, bool etkin, bool kilitli, std::function<void()> sec)
        : secili_(secili), gecis_(new KfRenkGecisi(this)) {
        setObjectName(QStringLiteral("kafe-kasa-ayar-secim-") + QString::number(k.id));
        setMinimumHeight(56);
        if (!kilitli) {
            setCursor(Qt::PointingHandCursor);
            connect(this, &QAbstractButton::clicked, this, [sec = std::move(sec)] { sec(); });
        }
        // The wide left margin keeps the text clear of the radio mark, which paintEvent draws by
        // hand: its centre is at x 24 with radius 8, so it ends near 33, and the text starts at
        // 44.
        auto *d = dpxYatayDuzen(this, 10, {44, 9, 12, 9});
        auto *yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(new KfYazi(k.ad, dpxYazi(14, QFont::DemiBold), kfRenk(KfPalet::murekkep)));
        QStringList notlar;
        if (k.varsayilan)
            notlar << QStringLiteral("firmanın varsayılan kasası");
        if (!k.finansHesabiVar)
            notlar << QStringLiteral("Kasa & Banka eşlemesi yok");
        if (!notlar.isEmpty()) {
            QLabel *n = kfEtiket(notlar.join(QStringLiteral(" · ")), dpxYazi(12), KfPalet::soluk);
            // Holds the notes to two lines: with a line spacing of 16 the limit is 34 pixels.
            n->setMaximumHeight(n->fontMetrics().lineSpacing() * 2 + 2);
            yazilar->addWidget(n);
        }
        d->addLayout(yazilar, 1);
        if (etkin)
            d->addWidget(new KfRozet({.metin = QStringLiteral("Şu anki"), .ton = kfTonBasari}), 0,
                         Qt::AlignVCenter);
        // Called here because the base constructor cannot reach this override; secili_ and gecis_
        // must be set by then.
        durumuUygula();
    }

protected:
    // Hovering changes only a row that is not picked; the picked one keeps its colours.
    void durumuUygula() override {
        if (secili_)
            gecis_->git({kfRenk(kfTonMarka.zemin), kfRenk(KfPalet::marka), kfRenk(KfPalet::marka)});
        else
            gecis_->git({kfRenk(uzerinde() ? KfPalet::zemin : KfPalet::beyaz), kfRenk(KfPalet::silik),
                         kfRenk(KfPalet::cizgi)});
    }

    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        const KfRenkler &r = gecis_->simdi();
        const qreal kalinlik = secili_ ? 1.5 : 1.0;
        ressam.setPen(QPen(r.kenar, kalinlik));
        ressam.setBrush(r.zemin);
        // Half the pen's width is taken off each side so the outline falls inside the widget
        // instead of being cut at its edge: 0.75 for the 1.5 pen of a picked row, 0.5 otherwise.
        const qreal y = kalinlik / 2;
        ressam.drawRoundedRect(QRectF(rect()).adjusted(y, y, -y, -y), 12, 12);
        const QPointF merkez(24, height() / 2.0);
        ressam.setPen(QPen(r.on, 1.6));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawEllipse(merkez, 8, 8);
        if (secili_) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(r.on);
            ressam.drawEllipse(merkez, 4.5, 4.5);
        }
    }

private:
    bool secili_;
    KfRenkGecisi *gecis_;
};

// The question olustur asks unless the onay member is given another function. The arguments come
// by value because the coroutine keeps them in its own frame while the dialog is open.
QCoro::Task<bool> varsayilanOnay(QWidget *baglam, QString baslik, QString onay, QStringList maddeler) {
    QStringList satirlar;
    for (const QString &m : maddeler)
        satirlar << QStringLiteral("• ") + m;
    co_return co_await kfOnayIste(baglam, std::move(baslik), satirlar.join(QLatin1Char('\n')),
                                  std::move(onay), kKasaSimgesi);
}

// A free coroutine with arguments by value. The lambdas in sec and olustur merely call it and
// return its task, so the running request does not point into a lambda's captures.
QCoro::Task<KafeAyarlar> kasaKullan(KafeIstemci *istemci, qint64 id, QString istekId) {
    co_return co_await istemci->ayarKaydet(std::move(istekId), id);
}

// Sends no register id, only the create flag and the name, as the id is not known yet; yaz takes
// the new pick from the settings in the answer.
QCoro::Task<KafeAyarlar> kasaAc(KafeIstemci *istemci, QString ad, QString istekId) {
    co_return co_await istemci->ayarKaydet(std::move(istekId), std::nullopt, true, std::move(ad));
}

} // namespace kasaayar

using namespace kasaayar;

// Builds the lasting parts once. The name field and its button lie outside the three areas that
// kur empties, so a typed name survives each redraw.
KafeKasaAyarPenceresi::KafeKasaAyarPenceresi(KafeIstemci &istemci, QWidget *ust)
    : QWidget(ust), onay(varsayilanOnay), istemci_(istemci) {
    setObjectName(QStringLiteral("kafe-kasa-ayar"));
    auto *d = dpxDikeyDuzen(this, 10);
    auto *durum = new QWidget;
    durumYeri_ = dpxDikeyDuzen(durum, 10);
    d->addWidget(durum);

    icerik_ = new QWidget;
    auto *ic = dpxDikeyDuzen(icerik_, 10);
    auto *liste = new QWidget;
    listeYeri_ = dpxDikeyDuzen(liste, 8);
    ic->addWidget(liste);
    ic->addWidget(kasaBasligi(kfBuyukHarf(QStringLiteral("Yeni Kafe kasası"))));
    auto *adSatiri = new QWidget;
    auto *as = dpxYatayDuzen(adSatiri, 10);
    // The field starts empty: the hint is the name a new register gets when nothing is typed.
    ad_ = new KfGirdi({.ipucu = kVarsayilanAd});
    ad_->setObjectName(QStringLiteral("kafe-kasa-ayar-yeni-ad"));
    as->addWidget(ad_, 1);
    QPointer<KafeKasaAyarPenceresi> ben(this);
    olustur_ = new KfDugme({.etiket = QStringLiteral("Aç ve seç"),
                            .simge = kArtiSimgesi,
                            .eylem = kfBagli(ben, &KafeKasaAyarPenceresi::olustur),
                            .tur = KfDugmeTuru::ikincil});
    olustur_->setObjectName(QStringLiteral("kafe-kasa-ayar-olustur"));
    as->addWidget(olustur_);
    ic->addWidget(adSatiri);
    auto *alt = new QWidget;
    altYeri_ = dpxDikeyDuzen(alt, 8);
    ic->addWidget(alt);
    d->addWidget(icerik_);
    d->addStretch(1);
    kur();
}

// Draws one of three states: loading, a load error, or the list. Each path ends in
// dugmeleriGuncelle, so the buttons match what is shown. It runs after every change of the fields
// it reads; nothing else updates the rows or the bands.
void KafeKasaAyarPenceresi::kur() {
    kafe::bosalt(durumYeri_);
    kafe::bosalt(listeYeri_);
    kafe::bosalt(altYeri_);
    QPointer<KafeKasaAyarPenceresi> ben(this);
    if (yukleniyor_) {
        icerik_->hide();
        auto *s = new DpxDonenSimge(22, KfPalet::marka);
        s->setObjectName(QStringLiteral("kafe-kasa-ayar-yukleniyor"));
        s->setMinimumHeight(120);
        s->setAlignment(Qt::AlignCenter);
        durumYeri_->addWidget(s);
        dugmeleriGuncelle();
        return;
    }
    // A load error takes over the view only while there are no settings at all; once some are
    // held, the list stays.
    if (yuklemeHatasi_ && !ayarlar_) {
        icerik_->hide();
        QString metin;
        if (yuklemeHatasi_->ucYok())
            metin = KafeHata::kUcYok;
        else if (yuklemeHatasi_->kod() == 403)
            metin =
                QStringLiteral("Kafe kasası ayarı için Kafe yönetici yetkisi (zelpa_kafem.manage) gerekir.");
        else
            metin = QStringLiteral("Kafe ayarları okunamadı: ") + yuklemeHatasi_->mesaj();
        durumYeri_->addWidget(anahtarliBant(metin, kfTonTehlike, QStringLiteral("kafe-kasa-ayar-hata")));
        auto *tekrar = new KfDugme({.etiket = QStringLiteral("Tekrar dene"),
                                    .simge = kYenileSimgesi,
                                    .eylem = kfBagli(ben, &KafeKasaAyarPenceresi::yukle),
                                    .tur = KfDugmeTuru::ikincil});
        tekrar->setObjectName(QStringLiteral("kafe-kasa-ayar-tekrar"));
        durumYeri_->addWidget(tekrar, 0, Qt::AlignLeft);
        dugmeleriGuncelle();
        return;
    }
    icerik_->show();
    // yukle sets either the settings or the load error before it ends the loading state, so after
    // the two returns above the settings are there.
    const KafeAyarlar &a = *ayarlar_;
    listeYeri_->addWidget(
        kfEtiket(QStringLiteral("Market (Kasa Satış) ile aynı çekmece kullanılamaz: iki ayrı Z aynı "
                                "nakdi sayar ve Kasa & Banka'ya çift yazar."),
                 dpxYazi(13), KfPalet::soluk));
    if (a.paylasim) {
        // etkinKasa may find no register; the warning then starts with a general wording instead
        // of the quoted name.
        const std::optional<KafeKasaSecenegi> etkin = a.etkinKasa();
        const QString bas =
            etkin ? QLatin1Char('"') + etkin->ad + QLatin1Char('"') : QStringLiteral("Şu anki kasa");
        listeYeri_->addWidget(anahtarliBant(bas + QStringLiteral(": ") + a.paylasim->metin(), kfTonUyari,
                                            QStringLiteral("kafe-kasa-ayar-paylasim")));
    }
    listeYeri_->addWidget(kasaBasligi(kfBuyukHarf(QStringLiteral("Kafe kasası"))));
    // Counts the rows really shown, not the list's length: with three registers of which none is
    // active, the text below appears although the list is not empty.
    int aktif = 0;
    for (const KafeKasaSecenegi &k : a.kasalar) {
        if (!k.aktif)
            continue;
        ++aktif;
        listeYeri_->addWidget(kasaSatiri(k));
    }
    if (aktif == 0)
        listeYeri_->addWidget(kfEtiket(QStringLiteral("Aktif kasa yok: aşağıdan yeni bir Kafe kasası açın."),
                                       dpxYazi(13), KfPalet::soluk));
    if (kaydediliyor_) {
        auto *cubuk = dpxMesgulCizgisi(3);
        cubuk->setObjectName(QStringLiteral("kafe-kasa-ayar-kaydediliyor"));
        altYeri_->addWidget(cubuk);
    }
    // The error and the success text do not stand together: yaz clears both before a write, and
    // sec clears the error before it sets its note.
    if (!yazmaHatasi_.isEmpty())
        altYeri_->addWidget(
            anahtarliBant(yazmaHatasi_, kfTonTehlike, QStringLiteral("kafe-kasa-ayar-islem-hatasi")));
    if (!bilgi_.isEmpty())
        altYeri_->addWidget(anahtarliBant(bilgi_, kfTonBasari, QStringLiteral("kafe-kasa-ayar-bilgi")));
    dugmeleriGuncelle();
}

QWidget *KafeKasaAyarPenceresi::kasaSatiri(const KafeKasaSecenegi &k) {
    QPointer<KafeKasaAyarPenceresi> ben(this);
    const qint64 id = k.id;
    // Taken from the server's settings, while the radio mark follows seciliId_. With register 3 in
    // use and 5 picked, row 3 has the badge and row 5 the mark.
    const bool etkin = ayarlar_ && ayarlar_->etkinKasaId == id;
    return new KasaSatiri(k, seciliId_ == id, etkin, kaydediliyor_,
                          kfBagli(ben, &KafeKasaAyarPenceresi::secimYap, id));
}

// Gives each button its action or takes it away with an empty function. The null tests matter
// because the constructor already comes here through kur, before cerceve has made the save and
// close buttons.
void KafeKasaAyarPenceresi::dugmeleriGuncelle() {
    QPointer<KafeKasaAyarPenceresi> ben(this);
    if (kaydet_) {
        // Saving needs loaded settings and a pick, and no write under way.
        const bool olur = !kaydediliyor_ && ayarlar_ && seciliId_;
        kaydet_->eylemAyarla(olur ? std::function<void()>(kfBagli(ben, &KafeKasaAyarPenceresi::sec))
                                  : std::function<void()>());
        kaydet_->mesgulAyarla(kaydediliyor_);
    }
    if (kapatDugmesi_)
        kapatDugmesi_->eylemAyarla(kaydediliyor_
                                       ? std::function<void()>()
                                       : std::function<void()>(kfBagli(ben, &KafeKasaAyarPenceresi::kapat)));
    if (olustur_)
        olustur_->eylemAyarla(kaydediliyor_
                                  ? std::function<void()>()
                                  : std::function<void()>(kfBagli(ben, &KafeKasaAyarPenceresi::olustur)));
    if (ad_)
        ad_->setEnabled(!kaydediliyor_);
}

void KafeKasaAyarPenceresi::kapat() {
    // If the window went away during a write, yaz would stop at its guard before setting
    // kaydedildi_, and the opener would be told that nothing was saved.
    if (kaydediliyor_)
        return;
    // As Esc: a typed name or another register picked and not used yet is asked about first.
    formKutusuKapatIste(this, QVariant(*kaydedildi_));
}

// Two things count as unsaved: a typed name and a pick other than the register in use. After "Bar"
// was opened, "Bar" still in the field does not count, but "Bar 2" does; so does register 5 picked
// while 3 is in use.
bool KafeKasaAyarPenceresi::kirli() const {
    const QString ad = ad_ ? ad_->metin().trimmed() : QString();
    if (!ad.isEmpty() && ad != acilanAd_)
        return true;
    return ayarlar_ && seciliId_ && seciliId_ != ayarlar_->etkinKasaId;
}

QCoro::Task<> KafeKasaAyarPenceresi::yukle() {
    yukleniyor_ = true;
    yuklemeHatasi_.reset();
    kur();
    QPointer<KafeKasaAyarPenceresi> ben(this);
    KafeIstemci *istemci = &istemci_;
    // The failure comes back as a value beside the empty answer instead of being thrown, so both
    // outcomes go on to end the loading state below.
    QCoro::Task<IstekYaniti<KafeAyarlar>> gorev = yanitiBekle(istemci->ayarlar());
    auto [a, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (a) {
        ayarlar_ = std::move(*a);
        // The pick starts at the register in use, so a freshly loaded form is not dirty.
        seciliId_ = ayarlar_->etkinKasaId;
    } else {
        yuklemeHatasi_ = KafeHata::den(hata);
    }
    yukleniyor_ = false;
    kur();
}

// Reads the settings again after a write whose outcome is unclear, to show what the server holds
// now. It does not enter the loading state, so the list and the error band stay in view meanwhile.
QCoro::Task<> KafeKasaAyarPenceresi::sessizYukle() {
    QPointer<KafeKasaAyarPenceresi> ben(this);
    KafeIstemci *istemci = &istemci_;
    std::optional<KafeAyarlar> a;
    try {
        a = co_await istemci->ayarlar();
    } catch (...) {
        // The unclear band stays; the settings as they were.
    }
    // A write started in the meantime makes this answer outdated; it is dropped and the write's
    // own answer fills the fields.
    if (!ben || !a || kaydediliyor_)
        co_return;
    ayarlar_ = std::move(*a);
    seciliId_ = ayarlar_->etkinKasaId;
    kur();
}

// Changes the pick in the form only; nothing is sent before sec.
void KafeKasaAyarPenceresi::secimYap(qint64 id) {
    if (kaydediliyor_ || seciliId_ == id)
        return;
    seciliId_ = id;
    kur();
}

QCoro::Task<> KafeKasaAyarPenceresi::sec() {
    if (!seciliId_ || !ayarlar_ || kaydediliyor_)
        co_return;
    const qint64 id = *seciliId_;
    const KafeAyarlar &a = *ayarlar_;
    // Skips the write only if it could change nothing. For id 3, a kasaId other than 3 or a
    // reported sharing still sends the request, even though register 3 is already in use.
    if (a.etkinKasaId == id && a.kasaId == id && !a.paylasim) {
        yazmaHatasi_.clear();
        bilgi_ = QStringLiteral("Bu kasa zaten Kafe kasası.");
        kur();
        co_return;
    }
    // Put together before the write, because a refers to the settings that yaz replaces with the
    // answer.
    const QString basari = QStringLiteral("Kafe kasası: ") + kasaAdi(a, id) +
                           QStringLiteral(". Kafe tahsilatı ve Kafe Z'si bu kasaya yazılır.");
    KafeIstemci *istemci = &istemci_;
    std::function<QCoro::Task<KafeAyarlar>(QString)> yazma = [istemci, id](QString istekId) {
        return kasaKullan(istemci, id, std::move(istekId));
    };
    // The empty id tells yaz that this is no creation; kafeYaz then gets no id from here.
    co_await yaz(std::move(yazma), QString(), basari);
}

QCoro::Task<> KafeKasaAyarPenceresi::olustur() {
    if (kaydediliyor_)
        co_return;
    const QString yazilan = ad_->metin().trimmed();
    const QString ad = yazilan.isEmpty() ? kVarsayilanAd : yazilan;
    QPointer<KafeKasaAyarPenceresi> ben(this);
    const QString baslik = QLatin1Char('"') + ad + QStringLiteral("\" açılıp Kafe kasası yapılsın mı?");
    const QStringList maddeler{
        QStringLiteral(
            "Yeni, varsayılan OLMAYAN bir kasa açılır; Market kendi kasasını kullanmaya devam eder."),
        QStringLiteral("Kafe tahsilatı ve Kafe Z'si bundan sonra bu kasaya yazılır."),
        QStringLiteral("Kasa & Banka eşlemesini (nakit / POS hesabı) Market kasa ayarından yapın.")};
    const bool tamam = co_await onay(this, baslik, QStringLiteral("Kasayı aç"), maddeler);
    // Checked again after the question: while it was open the window may have gone or another
    // write may have begun.
    if (!ben || !tamam || kaydediliyor_)
        co_return;
    // The same name after an unclear answer is the same request: the server opens it once.
    if (olusturAdi_ != ad || !ksIslemIdGecerli(olusturId_)) {
        olusturAdi_ = ad;
        olusturId_ = ksIslemIdUret();
    }
    const QString basari =
        QLatin1Char('"') + ad +
        QStringLiteral("\" açıldı ve Kafe kasası olarak seçildi. Kasa & Banka eşlemesini "
                       "(nakit / POS hesabı) Market kasa ayarından yapın; eşleme yoksa Kafe Z'si "
                       "Kasa & Banka'ya aktarılmaz.");
    KafeIstemci *istemci = &istemci_;
    std::function<QCoro::Task<KafeAyarlar>(QString)> yazma = [istemci, ad](QString istekId) {
        return kasaAc(istemci, ad, std::move(istekId));
    };
    co_await yaz(std::move(yazma), olusturId_, basari);
}

// The one path for both writes. yazma is handed the request id and starts the request; istekId is
// the kept id of a creation or empty for a choice; basari is the text shown on success.
QCoro::Task<> KafeKasaAyarPenceresi::yaz(std::function<QCoro::Task<KafeAyarlar>(QString)> yazma,
                                         QString istekId, QString basari) {
    // Set before the first await and drawn at once, so the rows and buttons are locked before
    // control returns to the event loop.
    kaydediliyor_ = true;
    yazmaHatasi_.clear();
    bilgi_.clear();
    kur();
    QPointer<KafeKasaAyarPenceresi> ben(this);
    const bool olusturma = !istekId.isEmpty();
    const std::optional<QString> id = istekId.isEmpty() ? std::optional<QString>() : std::optional(istekId);
    const std::chrono::milliseconds bekle = gecikme;
    QCoro::Task<IstekYaniti<KafeAyarlar>> gorev = yanitiBekle(kafeYaz<KafeAyarlar>(yazma, id, bekle));
    auto [a, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Cleared before kur, so that the new rows react to clicks, and before sessizYukle, which
    // throws its answer away while this flag is set.
    kaydediliyor_ = false;
    bool belirsiz = false;
    if (a) {
        ayarlar_ = std::move(*a);
        seciliId_ = ayarlar_->etkinKasaId;
        *kaydedildi_ = true;
        // If the answer still reports a shared register, kur shows that warning and the success
        // text is left out.
        if (!ayarlar_->paylasim)
            bilgi_ = basari;
        if (olusturma) {
            olusturId_.clear();
            // The name typed is the register now open: no longer input to lose.
            acilanAd_ = olusturAdi_;
        }
    } else {
        const KafeHata h = KafeHata::den(hata);
        // An unclear outcome means the server may have carried out the write. The creation's id is
        // then kept, so that pressing again repeats the same request.
        belirsiz = h.belirsiz();
        yazmaHatasi_ = kfHataMetni(hata);
        // A definite refusal stored nothing: the next press may be a new request.
        if (olusturma && !belirsiz)
            olusturId_.clear();
    }
    kur();
    // Comes after kur, so the error is already on screen while the settings are read again.
    if (belirsiz)
        co_await sessizYukle();
}

// Wraps the form in its scroll area and window and returns the outer window, which the caller
// opens.
QWidget *KafeKasaAyarPenceresi::cerceve() {
    QScrollArea *alan = kafe::kaydirilan(this);
    alan->setMinimumHeight(360);
    QPointer<KafeKasaAyarPenceresi> ben(this);
    kapatDugmesi_ =
        new KfDugme({.etiket = QStringLiteral("Kapat"), .tur = KfDugmeTuru::ikincil, .yukseklik = 52});
    kapatDugmesi_->setObjectName(QStringLiteral("kafe-kasa-ayar-kapat"));
    kaydet_ =
        new KfDugme({.etiket = QStringLiteral("Bu kasayı kullan"), .simge = kOnaySimgesi, .yukseklik = 52});
    kaydet_->setObjectName(QStringLiteral("kafe-kasa-ayar-kaydet"));
    auto *x = new DpxKapatDugmesi({.bicim = DpxKapatDugmesi::Bicim::kare,
                                   .ipucu = QStringLiteral("Kapat (Esc)"),
                                   .erisimAdi = QStringLiteral("Kapat")});
    x->setObjectName(QStringLiteral("kafe-kasa-ayar-x"));
    // Goes through kapat like the "Kapat" button, so it is refused during a write and asks about
    // unsaved input in the same way.
    connect(x, &QAbstractButton::clicked, this, kfBagli(ben, &KafeKasaAyarPenceresi::kapat));
    auto *pencere =
        new KfPencere({.baslik = QStringLiteral("Kafe kasası"),
                       .altBaslik = QStringLiteral("Kafe tahsilatı ve Kafe Z'si bu kasaya yazılır"),
                       .simge = kKasaSimgesi,
                       .ton = kfTonMarka,
                       .icerik = alan,
                       .eylemler = {kapatDugmesi_, kaydet_},
                       .enGenis = 580,
                       .basEylemleri = {x}});
    pencere->setObjectName(QStringLiteral("kafe-kasa-ayar-penceresi"));
    // The two footer buttons were made without an action; they get it here, since the
    // constructor's kur ran before they existed.
    dugmeleriGuncelle();
    return pencere;
}

QCoro::Task<bool> kafeKasaAyarPenceresiAc(QWidget *baglam, Kapsayici &oturum) {
    auto *icerik = new KafeKasaAyarPenceresi(kafeIstemciProvider(oturum));
    // The flag is shared and fetched before the dialog opens, because the form may be destroyed by
    // the time the dialog has closed.
    const std::shared_ptr<const bool> kaydedildi = icerik->kaydedildiBayragi();
    QWidget *pencere = icerik->cerceve();
    // Not awaited: a QCoro task starts when it is called and runs on after its task object is
    // dropped, so the window opens at once with the loading mark.
    icerik->yukle();
    QPointer<KafeKasaAyarPenceresi> ic(icerik);
    // The cafe kit's frame stays (its tinted heading and touch-sized footer); it opens as an editor:
    // Esc, × and "Kapat" ask about a typed name or a register picked and not used, Ctrl+S uses
    // the picked one, and nothing closes it while a save runs.
    FormKutusuAyari ayar{.kirli = [ic] { return ic && ic->kirli(); },
                         .kaydet =
                             [ic] {
                                 // Without a pick there is nothing to use; sec itself checks for
                                 // settings and for a running write.
                                 if (ic && ic->seciliId())
                                     ic->sec();
                             },
                         .mesgul =
                             [ic] {
                                 return ic && !ic->kapatilabilir();
                             }};
    co_await formKutusuAc(baglam, pencere, std::move(ayar));
    // Read from the flag rather than from the dialog's result, so an accepted write is reported
    // whichever way the window was closed.
    co_return *kaydedildi;
}

} // namespace tarvix
