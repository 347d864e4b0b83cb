/*
 * Shows one person's card with three tabs and redraws it in ciz when the card, the options, the
 * session's rights or the chosen tab changes. ciz empties govde_ and builds the head and the open
 * tab anew, so form_ and durumDugmesi_ point to widgets that last only until the next pass. A form
 * with typed input is the exception: ciz then returns early. Saving and the status change are
 * coroutines that test a QPointer after their waits, because the panel may have been closed, and
 * gonderiliyor_ keeps a second status change from starting.
 */
#include "app/ekranlar/personel/personel_karti_paneli.h"

#include "app/ekranlar/ortak/form_bekcisi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/ekranlar/personel/yeni_personel_penceresi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// Keeps a small piece at its owner's top right as the owner resizes.
class SagUsteYasla : public QObject {
public:
    // The filter is a child of sahip and is deleted with it, so its creator keeps no pointer.
    // parca has to be a child of sahip too, since it is placed in its parent's coordinates and
    // held as a plain pointer.
    SagUsteYasla(QWidget *sahip, QWidget *parca) : QObject(sahip), sahip_(sahip), parca_(parca) {
        sahip->installEventFilter(this);
        yerlestir();
    }

protected:
    // Show is watched as well as Resize, so the place is right when the owner first appears.
    // Returning false lets the owner handle the event as usual.
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == sahip_ && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show))
            yerlestir();
        return false;
    }

private:
    void yerlestir() {
        // The size is settled first because the position depends on it: an owner 200 wide with a
        // piece 60 wide gives x = 128, leaving 12 at the right. raise keeps the piece above
        // siblings added later.
        parca_->adjustSize();
        parca_->move(sahip_->width() - parca_->width() - 12, 12);
        parca_->raise();
    }
    QWidget *sahip_;
    QWidget *parca_;
};

namespace P = Tema::Palet;

// Blank parts are dropped before joining, so no separator is left hanging: "Satış", "" and "Sicil
// 4" give "Satış · Sicil 4".
QString birlesik(const QStringList &parcalar) {
    QStringList l;
    for (const QString &p : parcalar)
        if (!p.trimmed().isEmpty())
            l << p;
    return l.join(QStringLiteral(" · "));
}

QLabel *satir(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
    l->setWordWrap(true);
    return l;
}

// A record's status label: the row's own, else its type's (the options', else the built-in one).
QString kayitDurumu(const KayitSatiri &k, const PersonelSecenekleri &sec) {
    if (!k.durumEtiket.isEmpty())
        return k.durumEtiket;
    // When the type has no label for the status either, the raw code is shown rather than an empty
    // pill.
    const QString t = sec.tur(k.tur).durumEtiketi(k.durum);
    return !t.isEmpty() ? t : k.durum;
}

} // namespace

// A tab name other than "kayitlar" or "zimmet" opens "ozluk". The watches from the initialiser
// list and the layout of govde_ have to be in place before the first ciz at the end, which uses
// both.
PersonelKartiPaneli::PersonelKartiPaneli(Kapsayici &oturum, qint64 kisiId, std::function<void()> kapat,
                                         QString sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kisiId_(kisiId), kapat_(std::move(kapat)),
      sekme_(sekme == u"kayitlar" || sekme == u"zimmet" ? sekme : QStringLiteral("ozluk")),
      kart_(personelKartiProvider(oturum).izle(kisiId)), secenek_(personelSecenekProvider(oturum).izle(0)),
      govde_(new QWidget(this)) {
    setObjectName(QStringLiteral("kart-%1").arg(kisiId));
    auto *d = dpxDikeyDuzen(this);
    d->addWidget(govde_);
    auto *g = dpxDikeyDuzen(govde_);
    g->setAlignment(Qt::AlignTop);
    // The card, the options and the session's rights each change what is drawn, so all three
    // signals lead to the same full redraw.
    connect(&kart_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelKartiPaneli::ciz);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelKartiPaneli::ciz);
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonelKartiPaneli::ciz);
    ciz();
}

PersonelKartiPaneli::~PersonelKartiPaneli() = default;

// The warehouse's own key wins; without it a user id makes one, 7 giving "u7"; with neither the
// plain page is opened. A key such as "a&b" goes as "a%26b".
QString PersonelKartiPaneli::zimmetRotasi(const QString &depoKisiAnahtar, std::optional<qint64> kullaniciId) {
    QString anahtar = depoKisiAnahtar.trimmed();
    if (anahtar.isEmpty() && kullaniciId)
        anahtar = QStringLiteral("u%1").arg(*kullaniciId);
    if (anahtar.isEmpty())
        return QStringLiteral("/depo/zimmet");
    // The key is the server's text: encoded whole, so nothing in it reads as another parameter.
    return QStringLiteral("/depo/zimmet?kisi=") + QString::fromLatin1(QUrl::toPercentEncoding(anahtar));
}

void PersonelKartiPaneli::sekmeSec(const QString &sekme) {
    // Choosing the open tab again changes nothing, so its widgets are not rebuilt.
    if (sekme == sekme_)
        return;
    sekme_ = sekme;
    ciz();
}

void PersonelKartiPaneli::ciz() {
    // A form with typed input on a reloaded card of the same person is kept as it is.
    const auto &durum = kart_.durum();
    // Every condition counts: the form exists, its tab is open, it belongs to this person, it has
    // typed input, and the card still has a value to stand on. Code that wants the form filled
    // anew clears form_ and formKisisi_ before it calls ciz.
    if (form_ && sekme_ == u"ozluk" && formKisisi_ == kisiId_ && form_->kirli() && durum.deger)
        return;
    orgBosalt(govde_);
    // These belong to the widgets just removed and are cleared at once, so nothing later reaches a
    // widget that is on its way out. The builders below set them again if the new content has a
    // form or a button.
    durumDugmesi_ = nullptr;
    form_ = nullptr;
    formKisisi_.reset();
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 12, {16, 16, 16, 16});
    // Without a value the card is still loading or has failed; the close button is drawn all the
    // same, so the panel can be left.
    if (!durum.deger) {
        auto *ust = new QHBoxLayout;
        ust->addStretch(1);
        ust->addWidget(prIkonDugme(kOrgCarpi, QStringLiteral("Kapat"), kapat_, 0, icerik));
        d->addLayout(ust);
        // The retry holds the container and the id instead of the panel, so it does not depend on
        // the panel still being there.
        Kapsayici *k = &oturum_;
        const qint64 id = kisiId_;
        std::function<void()> tekrar;
        // Only this person's card is read again.
        if (durum.hata)
            tekrar = [k, id] {
                personelKartiProvider(*k).yenile(id);
            };
        // While a load runs no error is passed on, so an earlier failure is not shown during a
        // retry.
        d->addWidget(personelDurumKarti(durum.yukleniyor ? nullptr : durum.hata, personelSahipMi(oturum_),
                                        std::move(tekrar), QStringLiteral("/personel")));
        govde_->layout()->addWidget(new DpxKart(icerik));
        return;
    }
    const PersonelKarti &kart = *durum.deger;
    // Worked out anew on each pass, as the card's block, the options and the session's rights may
    // arrive or change at different times.
    const PersonelIzinleri izin =
        prIzinler(kart.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    d->addWidget(basKur(kart, izin, icerik));

    QList<QWidget *> haplar;
    // The labels are UTF-8 bytes and go through fromUtf8, as fromLatin1 would garble letters such
    // as "ı"; the keys are plain ASCII.
    const std::pair<const char *, const char *> sekmeler[] = {
        {"ozluk", "Özlük"}, {"kayitlar", "Kayıtlar"}, {"zimmet", "Zimmet"}};
    // The tab actions hold a guarded pointer, so one that runs after the panel is gone does
    // nothing.
    QPointer<PersonelKartiPaneli> ben(this);
    for (const auto &[anahtar, etiket] : sekmeler) {
        const QString a = QString::fromLatin1(anahtar);
        haplar << new PrHap({.etiket = QString::fromUtf8(etiket), .secili = sekme_ == a, .eylem = [ben, a] {
                                 if (ben)
                                     ben->sekmeSec(a);
                             }});
    }
    auto *seri = new QWidget(icerik);
    auto *sd = dpxYatayDuzen(seri, 8);
    for (QWidget *h : haplar)
        sd->addWidget(h);
    sd->addStretch(1);
    d->addWidget(seri);
    // A reload over a card already shown keeps the old content and only adds a busy line.
    if (durum.yukleniyor) {
        auto *bar = dpxMesgulCizgisi(2, icerik);
        d->addWidget(bar);
    }
    // Only the open tab is built, so the asset list is not watched until its tab is first shown.
    if (sekme_ == u"kayitlar")
        d->addWidget(kayitlarKur(kart, icerik));
    else if (sekme_ == u"zimmet")
        d->addWidget(zimmetKur(kart, icerik));
    else
        d->addWidget(ozlukKur(kart, izin, icerik));
    govde_->layout()->addWidget(new DpxKart(icerik));
}

QWidget *PersonelKartiPaneli::basKur(const PersonelKarti &kart, const PersonelIzinleri &izin, QWidget *ust) {
    const PersonelSatiri &s = kart.satir;
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 10);
    auto *bas = dpxYatayDuzen(nullptr, 12);
    bas->addWidget(prAvatar(s.adSoyad(), 46, w), 0, Qt::AlignTop);
    auto *kimlik = dpxDikeyDuzen(nullptr, 3);
    auto *ad = dpxPikselEtiketi(s.adSoyad(), 16, QFont::Bold, P::gri900, w);
    ad->setObjectName(QStringLiteral("kart-ad"));
    kimlik->addWidget(ad);
    // The number gets its "Sicil" prefix only when there is one. If all three parts are empty the
    // line is left out altogether.
    const QString alt = birlesik(
        {s.departman, s.pozisyon, s.sicilNo.isEmpty() ? QString() : QStringLiteral("Sicil ") + s.sicilNo});
    if (!alt.isEmpty()) {
        auto *a = new IkiSatirEtiket(alt, w);
        a->setObjectName(QStringLiteral("kart-alt"));
        QPalette renk = a->palette();
        renk.setColor(QPalette::WindowText, QColor(P::gri500));
        a->setPalette(renk);
        kimlik->addWidget(a);
    }
    auto *pil = dpxYatayDuzen(nullptr, 6);
    pil->addWidget(prAktifPili(s.durum, w));
    const PrRenk gri = prDurumRengi(QStringLiteral("pasif"));
    // The missing account is tested first, so an owner without a login still reads "Hesapsız
    // personel".
    const QString hesap = !s.userId ? QStringLiteral("Hesapsız personel")
                          : s.sahip ? QStringLiteral("Firma sahibi")
                                    : QStringLiteral("Giriş hesabı var");
    auto *hesapPili = new DpxPill(hesap, gri.zemin, gri.yazi, s.userId ? Ikon{0xf505} : Ikon{0xf506}, w);
    hesapPili->setObjectName(QStringLiteral("kart-hesap"));
    pil->addWidget(hesapPili);
    if (!s.rol.isEmpty())
        pil->addWidget(new DpxPill(s.rol, QColor(P::mavi50), QColor(P::mavi700), {}, w));
    pil->addStretch(1);
    kimlik->addLayout(pil);
    bas->addLayout(kimlik, 1);
    bas->addWidget(prIkonDugme(kOrgCarpi, QStringLiteral("Kapat"), kapat_, 0, w), 0, Qt::AlignTop);
    d->addLayout(bas);

    auto *eylemler = dpxYatayDuzen(nullptr, 8);
    if (s.userId) {
        // The id is copied for the action: s refers into the card, which may be replaced before
        // the click.
        const qint64 kullanici = *s.userId;
        auto *ayar = new DpxDugme(
            {.etiket = QStringLiteral("Ayarlar'da aç"), .simge = Ikon{0xf35d}, .eylem = [kullanici] {
                 siteyiAc(QStringLiteral("/ayarlar/kullanicilar/duzenle?id=%1").arg(kullanici));
             }});
        ayar->setObjectName(QStringLiteral("ayarlarda-ac"));
        eylemler->addWidget(ayar);
    }
    // The owner stays active whatever: the server refuses it too.
    if (izin.duzenle && !s.sahip) {
        // The status seen here picks only the label and icon; the click reads the card again in
        // _durumDegistir.
        const bool aktif = s.durum == u"aktif";
        durumDugmesi_ =
            new DpxDugme({.etiket = aktif ? QStringLiteral("Pasife al") : QStringLiteral("Aktifleştir"),
                          .simge = aktif ? Ikon{0xf503} : Ikon{0xf4fc},
                          .eylem =
                              [this] {
                                  _durumDegistir();
                              }},
                         w);
        durumDugmesi_->setObjectName(QStringLiteral("durum-degistir"));
        // A redraw while a change is under way makes a new button, and the flag, which outlives
        // the widgets, keeps that one disabled too.
        durumDugmesi_->setEnabled(!gonderiliyor_);
        eylemler->addWidget(durumDugmesi_);
    }
    eylemler->addStretch(1);
    d->addLayout(eylemler);
    return w;
}

QWidget *PersonelKartiPaneli::ozlukKur(const PersonelKarti &kart, const PersonelIzinleri &izin,
                                       QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 12);
    // Options that have not arrived give an empty PersonelSecenekleri. Their arrival redraws the
    // panel and so builds the form again, unless it already holds typed input.
    form_ = new PersonelFormu(kart, secenek_.durum().deger.value_or(PersonelSecenekleri{}), izin, w);
    // Ties the form to this person; the test at the top of ciz needs it to keep typed input across
    // a reload.
    formKisisi_ = kisiId_;
    d->addWidget(form_);
    // The form's own card holds its save ("ozluk-kaydet"), its busy state and its Esc.
    connect(form_->kart(), &DpxFormKarti::kaydetIstendi, this, [this] { kaydet(); });
    // A form without typed input already shows the card's values and is left as it is.
    connect(form_->kart(), &DpxFormKarti::vazgecildi, this, [this] {
        // The input left on purpose: filled anew from the card, once the card's own signal is over.
        if (!form_ || !form_->kirli())
            return;
        // Clearing form_ first lets ciz past its test for typed input, which would otherwise keep
        // this very form. With the panel as context, the delayed call is dropped if the panel goes
        // before it runs.
        QTimer::singleShot(0, this, [this] { formKisisi_.reset(), form_ = nullptr, ciz(); });
    });
    // Until the screen gives its guard the card asks with one of its own: Esc never drops typed
    // input unasked.
    if (bekci_)
        formKartinaBagla(bekci_, form_->kart());
    else
        formBekcisiKur(nullptr, form_->kart());
    return w;
}

void PersonelKartiPaneli::bekciAyarla(FormBekcisi *bekci) {
    // The guard is kept for forms that ozlukKur builds later; one already open is bound right
    // here. With a null guard, later forms go back to one of their own.
    bekci_ = bekci;
    if (bekci_ && form_ && form_->kart())
        formKartinaBagla(bekci_, form_->kart());
}

QCoro::Task<> PersonelKartiPaneli::kaydet() {
    if (!form_)
        co_return;
    QPointer<PersonelKartiPaneli> ben(this);
    // The form is remembered because a redraw may replace it during the wait; a different form
    // found afterwards is left alone.
    QPointer<PersonelFormu> form = form_;
    QCoro::Task<std::optional<qint64>> kayit = form_->_kaydet(oturum_);
    // An empty id means the save did not go through, and the form then stays with its input.
    const std::optional<qint64> id = co_await std::move(kayit);
    // Stored: the reloaded card fills the form again.
    if (ben && id && form == form_)
        formKisisi_.reset(), form_ = nullptr, ciz();
}

QWidget *PersonelKartiPaneli::kayitlarKur(const PersonelKarti &kart, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 8);
    // kod is the record type as the data has it and also ends the object names; yol is the part of
    // the route. "leave" for person 7 opens "/personel/izin?personel_id=7".
    struct Tur {
        const char *kod;
        const char *yol;
        char32_t simge;
    };
    // The record screens' tab icons.
    const Tur turler[] = {{"leave", "izin", 0xf274},
                          {"work", "mesai", 0xf1da},
                          {"advance", "avans", 0xf555},
                          {"performance", "performans", 0xf201}};
    QList<QWidget *> kutular;
    Kapsayici *k = &oturum_;
    for (const auto &[kod, yol, simge] : turler) {
        // A type missing from the card's summary keeps a default KayitOzeti, so its box is still
        // drawn. If a type were listed twice, the last entry would count.
        KayitOzeti ozet;
        for (const auto &[t, o] : kart.kayitOzeti)
            if (t == QLatin1String(kod))
                ozet = o;
        const QString rota =
            QStringLiteral("/personel/%1?personel_id=%2").arg(QLatin1String(yol)).arg(kisiId_);
        DpxKpi::Ayar a{.simge = Ikon{simge},
                       .ton = DpxRenk::mavi,
                       .baslik = turKisaEtiket(QString::fromLatin1(kod)),
                       .deger = QString::number(ozet.toplam),
                       .dokun = [k, rota] {
                           ekranaGit(*k, rota);
                       }};
        auto *kutu = new DpxKpi(a);
        kutu->setObjectName(QStringLiteral("ozet-") + QLatin1String(kod));
        // The waiting ones as a pill in the pending colours at the box's top right; a click on it
        // is the box's.
        if (ozet.bekleyen > 0) {
            DpxPill *pil = prDurumPili(QStringLiteral("pending"),
                                       QStringLiteral("%1 bekliyor").arg(ozet.bekleyen), {}, kutu);
            pil->setObjectName(QStringLiteral("ozet-bekleyen-") + QLatin1String(kod));
            pil->setAttribute(Qt::WA_TransparentForMouseEvents);
            new SagUsteYasla(kutu, pil);
        }
        kutular << kutu;
    }
    d->addWidget(new PrKpiIzgarasi(kutular, 150, w));
    d->addWidget(prBolumBasligi(QStringLiteral("Son kayıtlar"), w));
    // Without the options kayitDurumu works from an empty PersonelSecenekleri, and their arrival
    // redraws the rows.
    const PersonelSecenekleri sec = secenek_.durum().deger.value_or(PersonelSecenekleri{});
    if (kart.sonKayitlar.isEmpty())
        d->addWidget(satir(QStringLiteral("Bu personele ait kayıt yok."), 13, QFont::Normal, P::gri500, w));
    for (const KayitSatiri &r : kart.sonKayitlar) {
        auto *s = dpxYatayDuzen(nullptr, 8);
        const PrRenk gri = prDurumRengi(QStringLiteral("pasif"));
        s->addWidget(new DpxPill(turKisaEtiket(r.tur), gri.zemin, gri.yazi, {}, w), 0, Qt::AlignTop);
        // A record without a start date shows the day it was created instead.
        QString detay = prTarih(r.baslangic.isEmpty() ? r.olusturma : r.baslangic);
        // Only advance rows show an amount, and tutarGizli goes along with it to the formatter.
        if (r.tur == u"advance")
            detay += QStringLiteral(" · ") + prTutarMetni(r.tutar, r.tutarGizli);
        s->addWidget(prIkiSatir(r.baslik, detay, {}, w), 1);
        s->addWidget(prDurumPili(r.durum, kayitDurumu(r, sec), {}, w), 0, Qt::AlignTop);
        d->addLayout(s);
    }
    return w;
}

QWidget *PersonelKartiPaneli::zimmetKur(const PersonelKarti &kart, QWidget *ust) {
    // The watch is made when the tab is first built and kept across redraws. Making it on each
    // pass would start a new watch and connect ciz again every time.
    if (!zimmet_) {
        zimmet_.emplace(personelZimmetProvider(oturum_).izle(kisiId_));
        connect(&zimmet_->sinyal(), &SaglayiciSinyali::degisti, this, &PersonelKartiPaneli::ciz);
    }
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 8);
    const auto &z = zimmet_->durum();
    // Until the list is in there is no warehouse key, so the route rests on the user id, or on the
    // plain page without one. The list's arrival redraws the strip with the key.
    const QString rota = zimmetRotasi(z.deger ? z.deger->depoKisiAnahtar : QString(), kart.satir.userId);
    Kapsayici *k = &oturum_;
    auto *serit = prSerit(
        QStringLiteral("Zimmet tek kaynaktan yönetilir: Depo › Zimmet. Ürün vermek ve iade almak "
                       "orada yapılır."),
        false, QStringLiteral("Depo Zimmet'te aç →"), [k, rota] { ekranaGit(*k, rota); }, w);
    // The route is also left on the widget as a property, so it can be read without a click.
    serit->setProperty("rota", rota);
    serit->setObjectName(QStringLiteral("zimmet-seridi"));
    d->addWidget(serit);
    // The count and value come from the card and not from the list, so this line can stand while
    // the list is still loading or has failed.
    if (kart.aktifZimmet) {
        QString ozet = QStringLiteral("%1 aktif kalem").arg(*kart.aktifZimmet);
        if (kart.zimmetDegeri)
            ozet += QStringLiteral(" · ") + prSayi(*kart.zimmetDegeri) + QStringLiteral(" ₺");
        d->addWidget(satir(ozet, 13, QFont::Bold, P::gri800, w));
    }
    if (!z.deger) {
        // The error is shown only when no load is running; before the first answer and during a
        // new attempt the busy line stands in its place. The card is given an empty retry action.
        if (z.hata && !z.yukleniyor) {
            d->addWidget(
                personelDurumKarti(z.hata, personelSahipMi(oturum_), {}, QStringLiteral("/depo/zimmet")));
        } else {
            auto *bar = dpxMesgulCizgisi(2, w);
            d->addWidget(bar);
        }
        return w;
    }
    if (z.deger->items.isEmpty())
        d->addWidget(
            satir(QStringLiteral("Bu personelde zimmetli ürün yok."), 13, QFont::Normal, P::gri500, w));
    for (const PersonelZimmeti &o : z.deger->items) {
        auto *s = new QHBoxLayout;
        // A whole quantity asks for 0 decimals and any other for 2, so 3.0 and 2.5 are treated
        // differently. trimmed removes the space left behind by an empty unit.
        const bool tam = o.miktar == std::floor(o.miktar);
        const QString miktar = (prSayi(o.miktar, tam ? 0 : 2) + u' ' + o.birim).trimmed();
        s->addWidget(prIkiSatir(o.ad, birlesik({o.zimmetNo, miktar, prTarih(o.zimmetTarihi)}), {}, w), 1);
        // The codes are those of record statuses, used here for the pill's look. A status other
        // than "aktif" or "kayip" reads as "İade", a lost item changes only the text, and gecikmis
        // counts only while the item is active.
        QString kod = QStringLiteral("cancelled"), metin = QStringLiteral("İade");
        if (o.durum == u"aktif") {
            kod = o.gecikmis ? QStringLiteral("rejected") : QStringLiteral("approved");
            metin = o.gecikmis ? QStringLiteral("Gecikmiş") : QStringLiteral("Zimmette");
        } else if (o.durum == u"kayip") {
            metin = QStringLiteral("Kayıp");
        }
        s->addWidget(prDurumPili(kod, metin, {}, w), 0, Qt::AlignTop);
        d->addLayout(s);
    }
    return w;
}

void PersonelKartiPaneli::_durumDegistir() {
    const auto &kart = kart_.durum().deger;
    // The button was drawn from an earlier state, so everything is tested again at the click: the
    // card may be gone, a change may be running, or the person may be the owner.
    if (!kart || gonderiliyor_ || kart->satir.sahip)
        return;
    // The target is the opposite of the card's present status; anything but "aktif" is switched to
    // active.
    durumGonder(kart->satir.durum != u"aktif", kart->satir.adSoyad());
}

// ad is taken by value because the card it comes from may be reloaded while the question is open.
QCoro::Task<> PersonelKartiPaneli::durumGonder(bool aktif, QString ad) {
    QPointer<PersonelKartiPaneli> ben(this);
    // Set before the question and not just before the write, so a second click while the box is
    // open is turned away. Each later way out that still has a panel clears it again.
    gonderiliyor_ = true;
    const QString baslik = aktif ? QStringLiteral("Personel aktifleştirilsin mi?")
                                 : QStringLiteral("Personel pasife alınsın mı?");
    const QString onay = aktif ? QStringLiteral("Aktifleştir") : QStringLiteral("Pasife al");
    // Only making a person passive is marked as the dangerous choice.
    DpxOnayAyari ayar{.metin = ad, .tehlike = !aktif};
    if (aktif)
        ayar.maddeler = {QStringLiteral("Personel seçicilerinde ve aktif sayımda yeniden görünür.")};
    else
        ayar.maddeler = {
            QStringLiteral("Kayıtları silinmez; yeni kayıt seçicilerinde görünmez."),
            QStringLiteral("Bağlı giriş hesabı varsa oturum durumu Ayarlar › Kullanıcılar'dan yönetilir.")};
    QCoro::Task<bool> soru = dpxOnay(this, baslik, onay, ayar);
    const bool evet = co_await std::move(soru);
    // No member may be touched before this test, as the panel may have been closed while the
    // question stood.
    if (!ben)
        co_return;
    if (!evet) {
        gonderiliyor_ = false;
        co_return;
    }
    // Redraws so that the button comes out disabled during the write. When a form with typed input
    // holds the redraw back, the test of gonderiliyor_ in _durumDegistir still stops a second
    // change.
    ciz();
    QCoro::Task<bool> islem =
        prYazimla(QPointer<QWidget>(this), oturum_, PersonelIstemci::personelDurumu(kisiId_, aktif));
    // The result is not used: the button comes back after a success and a failure alike.
    co_await std::move(islem);
    if (!ben)
        co_return;
    // Cleared before ciz, which reads the flag when it makes the new button.
    gonderiliyor_ = false;
    ciz();
}

} // namespace tarvix
