/*
 * Shows the company's calendar settings as one scrolling page of cards, with a status card in its
 * place until the settings are loaded. The controls hold no state of their own: an edit goes to
 * TakvimAyarDenetleyici, whose degisti signal runs ciz(), and ciz() writes the controller's values
 * back through the refreshers that kur() collected. kur() has to run before anything that touches
 * the frame, so the other methods test cerceve_ or their own pointer first. Saving and the country
 * read are coroutines that hold the screen by QPointer and check it again after a wait before
 * using it.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayarlari_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/takvim/ayarlar/bildirim_sesi_bolumu.h"
#include "app/ekranlar/takvim/ayarlar/pazaryeri_bildirim_bolumu.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_denetleyici.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_gezinme.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_paleti.h"
#include "app/ekranlar/takvim/ayarlar/takvim_renk_secici.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"
#include "app/ekranlar/takvim/tk_secenekler.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>

namespace tarvix {

namespace {

// Builds a small grey note under a card's rows. Plain text format keeps Qt from reading any of the
// wording as markup.
QLabel *aciklama(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(dpxYazi(12));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::gri500));
    l->setPalette(p);
    return l;
}

// A section's icon on a tile of its accent.
class BolumSimgesi : public QWidget {
public:
    BolumSimgesi(TkBolumGorunumu g, QWidget *ust) : QWidget(ust), g_(g) { setFixedSize(30, 30); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(g_.vurgu, 0x1A)));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        ikonCiz(p, QRectF(rect()), g_.simge, 14, QColor::fromRgba(g_.vurgu));
    }

private:
    TkBolumGorunumu g_;
};

} // namespace

// The rows' refreshers (each shows the controller's value in its control) and the countries.
struct TakvimAyarlariEkrani::Ic {
    // Filled by kur() and run in this order by each ciz() once the form stands. The lambdas hold
    // raw pointers to controls on the page, so a control must not be deleted while its refresher
    // is listed.
    QList<std::function<void()>> yenileyiciler;
    QList<TkUlke> ulkeler;
    // Cleared when a read starts and set from its outcome; it can be true while ulkeler still
    // holds an earlier list.
    bool ulkeHatasi = false;
    bool ulkeYukleniyor = false;
    QLabel *saltBant = nullptr;
    QWidget *sayfa = nullptr;
    QVBoxLayout *sayfaDizisi = nullptr;
    // Section key and card, in the order the cards stand on the page. TkBolumKaydirici needs that
    // order, and bolumKarti() searches the same list.
    QList<std::pair<QString, QWidget *>> kartlar;
    QMap<QString, DpxPill *> degistiPilleri;
    // Null until kur() has run; ciz() reaches it only after its test of cerceve_.
    QLabel *kalanHatalar = nullptr;
};

// The band is made before ulkeleriYukle(), because that calls ciz(), which sets the band's
// visibility. Settings that are already loaded build the form here; otherwise the degisti handler
// builds it when they arrive. The closing ciz() fills in the values in both cases.
TakvimAyarlariEkrani::TakvimAyarlariEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), denetleyici_(new TakvimAyarDenetleyici(oturum, this)), ic_(new Ic) {
    setObjectName(QStringLiteral("TakvimAyarlariEkrani"));
    duzen_ = dpxDikeyDuzen(this);
    duzen_->addWidget(new TakvimBaslik(oturum_, QStringLiteral("ayarlar"), {}, this));
    ic_->saltBant = new QLabel(
        QStringLiteral(
            "Ayarları yalnız yetkili kullanıcılar değiştirebilir. Değiştirmek için firma sahibi ya da "
            "takvim ayar yetkisi olan bir kullanıcı gerekir."),
        this);
    ic_->saltBant->setObjectName(QStringLiteral("salt-okunur-bandi"));
    ic_->saltBant->setWordWrap(true);
    ic_->saltBant->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; "
                       "padding: 10px 14px; }")
            .arg(Tema::stilRengi(Tema::Palet::mavi50), Tema::stilRengi(Tema::Palet::mavi700)));
    ic_->saltBant->hide();
    auto *bantYeri = dpxYatayDuzen(nullptr, -1, {20, 8, 20, 0});
    bantYeri->addWidget(ic_->saltBant);
    duzen_->addLayout(bantYeri);
    // Until the form exists, a change either builds it or updates the status card. Afterwards
    // neither branch applies, so a later load error does not take the form away and the change
    // only redraws it.
    connect(denetleyici_, &TakvimAyarDenetleyici::degisti, this, [this] {
        if (!cerceve_ && denetleyici_->yuklendi())
            kur();
        else if (!cerceve_)
            durumKartiKoy();
        ciz();
    });
    // A section asked for from Ctrl+K comes to the front, now or once the form is built.
    connect(&oturum_.al<TakvimAyarBolumuIstegi>(), &TakvimAyarBolumuIstegi::istendi, this,
            [this] { bolumIsteginiUygula(); });
    durumKartiKoy();
    ulkeleriYukle();
    if (denetleyici_->yuklendi())
        kur();
    ciz();
}

// Reads the country list for the holiday picker, at construction and again from the retry link.
// One read runs at a time: a call made while another is under way returns at once.
void TakvimAyarlariEkrani::ulkeleriYukle() {
    if (ic_->ulkeYukleniyor)
        return;
    ic_->ulkeYukleniyor = true;
    ic_->ulkeHatasi = false;
    QPointer<TakvimAyarlariEkrani> ben(this);
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](QPointer<TakvimAyarlariEkrani> ben, TakvimIstemci *istemci) -> QCoro::Task<> {
        QList<TkUlke> ulkeler;
        bool hata = false;
        // Nothing awaits this task, so a failure is turned into a flag here that the page can
        // show.
        try {
            ulkeler = co_await istemci->ulkeler();
        } catch (...) {
            hata = true;
        }
        // The screen may have been closed during the read, and ic_ goes with it.
        if (!ben)
            co_return;
        // A failed read keeps the countries an earlier one brought.
        if (!hata)
            ben->ic_->ulkeler = ulkeler;
        ben->ic_->ulkeHatasi = hata;
        ben->ic_->ulkeYukleniyor = false;
        ben->ciz();
    }(ben, &takvimIstemciProvider(oturum_));
    // Redraws with the error flag cleared, so the old error line does not stay up beside a running
    // retry.
    ciz();
}

TakvimAyarlariEkrani::~TakvimAyarlariEkrani() {
    // The scroll's follower goes before the frame it watches, whose parts still send it events
    // while they are being destroyed.
    delete kaydirici_;
    // The child widgets are still alive at this point; the QWidget base destroys them after this
    // body, when the refreshers are already gone.
    delete ic_;
}

// Shows the loading card or the error card. Only the presence of an error is compared with the
// card in place, so repeated changes while loading keep the same card, and the first error
// replaces it.
void TakvimAyarlariEkrani::durumKartiKoy() {
    const std::exception_ptr hata = denetleyici_->yuklemeHatasi();
    if (kart_ && bool(hata) == kartHatali_)
        return;
    // The card's own "Tekrar dene" may be what brought the change: it goes once its click is over.
    if (kart_) {
        // Hidden at once, so that the layout does not give both cards room until the deferred
        // deletion runs.
        kart_->hide();
        kart_->deleteLater();
    }
    kartHatali_ = bool(hata);
    std::function<void()> tekrar;
    // The retry holds the controller by QPointer, so a click finds either a live controller or
    // nothing to do.
    if (hata)
        tekrar = [d = QPointer<TakvimAyarDenetleyici>(denetleyici_)] {
            if (d)
                d->yenidenYukle();
        };
    kart_ = tkDurumKarti(hata, std::move(tekrar), this);
    duzen_->addWidget(kart_, 1);
}

// Replaces the status card with the form. It runs once, since setting cerceve_ is what stops the
// degisti handler from calling it again. The frame, page and navigation come first, then the cards
// with their controls and refreshers, and last the steps that need all the cards. The controls are
// made without values; each caller follows with ciz(), which fills them.
void TakvimAyarlariEkrani::kur() {
    delete kart_;
    kart_ = nullptr;
    cerceve_ = new DpxFormCercevesi({.ad = QStringLiteral("takvim-ayar"),
                                     .kaydetEtiketi = QStringLiteral("Değişiklikleri kaydet"),
                                     .kartsiz = true},
                                    this);
    // The save runs on the page's state: its busy flag is the page's.
    denetleyici_->durumAyarla(&cerceve_->durum());
    duzen_->addWidget(cerceve_, 1);
    // One page of cards; its navigation stands beside it and never scrolls with it.
    ic_->sayfa = new QWidget(this);
    ic_->sayfaDizisi = dpxDikeyDuzen(ic_->sayfa, 16);
    cerceve_->sayfaEkle(ic_->sayfa, DpxSekme{.etiket = QStringLiteral("Takvim Ayarları"),
                                             .anahtar = QStringLiteral("ayarlar")});
    gezinme_ = new TkAyarGezinme(this);
    // Resizes that came before the frame existed were ignored by this method, so the first placing
    // is made here.
    gezinmeyiYerlestir();
    // Made before the cards, which it receives at the end through kartlariAyarla().
    kaydirici_ = new TkBolumKaydirici(cerceve_->kaydirma(), gezinme_, this);
    bekci_ = formBekcisiKur(oturum_, cerceve_);
    bekci_->metinAyarla(QStringLiteral("Takvim ayarlarında kaydetmediğiniz değişiklikler var."));
    connect(cerceve_, &DpxFormCercevesi::kaydetIstendi, this, &TakvimAyarlariEkrani::kaydet);
    connect(cerceve_, &DpxFormCercevesi::vazgecildi, this, [this] { denetleyici_->tabanaDon(); });
    TakvimAyarDenetleyici *a = denetleyici_;
    // Reads a setting's current value, or a null Json when the key is absent. Keys travel as const
    // char * and the refreshers keep the bare pointer, so callers must pass string literals or
    // other text that lives as long as the page.
    const auto deger = [a](const char *k) {
        return a->guncel().value(k, Json());
    };

    // A row: its caption, explanation and control, its error under it.
    const auto satir = [this](QVBoxLayout *d, const QString &anahtar, const QString &baslik,
                              const QString &acik, QWidget *kontrol) {
        auto *alan = new DpxAlan(baslik, false, kontrol, acik);
        d->addWidget(alan);
        // Ties the key to the row, which is how an error reported under that key finds its place
        // in ciz(). It must be spelled exactly as in the controller's error map, or the message
        // ends up under the last card.
        cerceve_->alanKaydet(anahtar, alan);
    };
    // Makes a picker for a text setting. Picking only tells the controller; the refresher then
    // writes the value back. Each refresh starts from the captured list of choices, so a stored
    // value added for display does not pile up with earlier ones.
    const auto metinSecici = [this, a, deger](const char *k, QList<DpxSecenek<QString>> ogeler) {
        auto *s = new DpxSecici<QString>(std::nullopt, ogeler, [a, k](const QString &v) {
            a->degistir(QString::fromLatin1(k), Json(v.toStdString()));
        });
        ic_->yenileyiciler << [s, a, k, ogeler, deger] {
            // The choices are set before the value, so that the value is already among them when
            // it is selected.
            const QString v = tkMetin(deger(k));
            s->setOgeler(tkSecenekEkle(ogeler, v, v));
            s->setDeger(v);
            s->setEnabled(a->duzenleyebilir());
        };
        return s;
    };
    // The same pattern for numbers. A number has no caption of its own, so etiket supplies one for
    // the current value.
    const auto sayiSecici = [this, a, deger](const char *k, QList<DpxSecenek<qint64>> ogeler,
                                             std::function<QString(qint64)> etiket) {
        auto *s = new DpxSecici<qint64>(
            std::nullopt, ogeler, [a, k](const qint64 &v) { a->degistir(QString::fromLatin1(k), Json(v)); });
        ic_->yenileyiciler << [s, a, k, ogeler, etiket, deger] {
            const qint64 v = tkSayi(deger(k));
            s->setOgeler(tkSecenekEkle(ogeler, v, etiket(v)));
            s->setDeger(v);
            s->setEnabled(a->duzenleyebilir());
        };
        return s;
    };
    // Makes a switch for a yes/no setting. herZamanKilitli keeps it locked even for a user who may
    // edit, while its value is still shown.
    const auto anahtar = [this, a, deger](const char *k, bool herZamanKilitli = false) {
        auto *s = new DpxAnahtar(false, [a, k](bool b) { a->degistir(QString::fromLatin1(k), Json(b)); });
        ic_->yenileyiciler << [s, a, k, deger, herZamanKilitli] {
            s->setDeger(tkBayrak(deger(k)));
            s->setKilitli(herZamanKilitli || !a->duzenleyebilir());
        };
        return s;
    };
    // A section's card: its icon tile, its title and the "Değişti" pill over its rows.
    const auto sayfa = [this](const QString &, const QString &anahtarAdi) {
        // The title comes from the section table by key; a key that is not in the table leaves it
        // empty.
        QString baslik;
        for (const TkAyarBolumu &b : tkAyarBolumleri())
            if (b.anahtar == anahtarAdi)
                baslik = b.baslik;
        auto *bas = new QWidget;
        auto *bh = dpxYatayDuzen(bas, 10);
        bh->addWidget(new BolumSimgesi(tkBolumGorunumu(anahtarAdi), bas));
        QLabel *bl = dpxDuzEtiket(baslik, bas);
        bl->setFont(dpxYazi(14.5, QFont::DemiBold));
        bh->addWidget(bl);
        auto *pil = new DpxPill(QStringLiteral("Değişti"), QColor::fromRgba(Tema::Palet::amber50),
                                QColor::fromRgba(Tema::Palet::amber700), {}, bas);
        // Names are built from the key, as in "degisti-renk" and "bolum-renk", so both parts of a
        // card can be found by section.
        pil->setObjectName(QStringLiteral("degisti-") + anahtarAdi);
        pil->hide();
        bh->addWidget(pil);
        bh->addStretch(1);
        ic_->degistiPilleri.insert(anahtarAdi, pil);
        auto *govde = new QWidget;
        auto *d = dpxDikeyDuzen(govde, 14, {20, 16, 20, 20});
        auto *kart = new DpxKart(bas, govde);
        kart->setObjectName(QStringLiteral("bolum-") + anahtarAdi);
        // The layout and ic_->kartlar grow together, which keeps the list in the order seen on the
        // page.
        ic_->sayfaDizisi->addWidget(kart);
        ic_->kartlar.append({anahtarAdi, kart});
        // Returns the body's layout. The caller puts it in d, so the rows that follow land in this
        // card until the next call.
        return d;
    };

    QVBoxLayout *d = sayfa(QStringLiteral("Görünüm"), QStringLiteral("gorunum"));
    QList<DpxSecenek<QString>> gorunumler;
    for (const auto &[k, ad] : tkGorunumKodlari())
        gorunumler << DpxSecenek<QString>{k, ad};
    satir(d, QStringLiteral("default_view"), QStringLiteral("Varsayılan Takvim Görünümü"),
          QStringLiteral("Takvim açılışında hangi görünüm etkin olacak"),
          metinSecici("default_view", gorunumler));
    satir(d, QStringLiteral("first_day_of_week"), QStringLiteral("Hafta Başlangıç Günü"),
          QStringLiteral("Takvimdeki ilk sütun hangi gün olacak"),
          sayiSecici("first_day_of_week", tkSecenekler<qint64>({{1, "Pazartesi"}, {0, "Pazar"}}),
                     [](qint64 v) { return v ? QStringLiteral("Pazartesi") : QStringLiteral("Pazar"); }));
    QList<DpxSecenek<QString>> dilimler;
    for (const auto &[k, ad] : tkDilimKodlari())
        dilimler << DpxSecenek<QString>{k, ad};
    satir(d, QStringLiteral("slot_duration"), QStringLiteral("Zaman Dilimi (Hafta/Gün Görünümü)"),
          QStringLiteral("Haftalık ve günlük görünümlerde satır aralığı"),
          metinSecici("slot_duration", dilimler));
    satir(d, QStringLiteral("show_weekends"), QStringLiteral("Haftasonu Günleri"),
          QStringLiteral("Cumartesi ve Pazar takvimde görünsün mü"), anahtar("show_weekends"));

    d = sayfa(QStringLiteral("Bildirimler"), QStringLiteral("bildirim"));
    // A reminder time is worded by tkAyarDegerMetni(), under the same key as the setting.
    const auto hatirlatmaMetni = [](qint64 v) {
        return tkAyarDegerMetni(QStringLiteral("default_reminder_minutes"), Json(v), {});
    };
    satir(d, QStringLiteral("default_reminder_minutes"), QStringLiteral("Varsayılan Hatırlatma Süresi"),
          QStringLiteral("Yeni etkinliklerde erken hatırlatmanın varsayılan zamanı"),
          sayiSecici("default_reminder_minutes", tkHatirlatmaSecenekleri(), hatirlatmaMetni));
    // A stored value outside the five choices is captioned in seconds: 45 gives "45 saniye".
    satir(d, QStringLiteral("polling_interval_sec"), QStringLiteral("Panel Bildirim Kontrol Sıklığı"),
          QStringLiteral(
              "Panel ve masaüstü uygulaması yeni hatırlatmaları bu sıklıkla denetler (10–300 saniye)"),
          sayiSecici("polling_interval_sec",
                     tkSecenekler<qint64>({{10, "10 saniye"},
                                           {30, "30 saniye"},
                                           {60, "1 dakika"},
                                           {120, "2 dakika"},
                                           {300, "5 dakika"}}),
                     [](qint64 v) { return QString::number(v) + QStringLiteral(" saniye"); }));
    satir(d, QStringLiteral("panel_notifications"), QStringLiteral("Panel İçi Bildirimler"),
          QStringLiteral("Hatırlatmalar panel ve masaüstü uygulaması açıkken bildirim olarak gösterilsin"),
          anahtar("panel_notifications"));
    // Locked for everyone through the second argument, in line with the explanation that these
    // mails are not sent yet.
    satir(d, QStringLiteral("email_notifications"), QStringLiteral("E-posta Bildirimleri"),
          QStringLiteral(
              "Hatırlatmalar e-posta olarak da gönderilsin. E-posta hatırlatmaları henüz gönderilmiyor "
              "(yakında)."),
          anahtar("email_notifications", true));

    // The user's own sounds: a section that never joins the form and stays usable for a user who
    // may not change the company's settings.
    d = sayfa(QStringLiteral("Bildirim Sesi"), QStringLiteral("ses"));
    d->addWidget(new BildirimSesiBolumu(oturum_, this));
    d = sayfa(QStringLiteral("Sipariş Bildirimleri"), QStringLiteral("pazaryeri"));
    // Like the sounds card, this section gets no refresher and no alanKaydet() here: ciz() neither
    // fills nor locks it.
    d->addWidget(new PazaryeriBildirimBolumu(oturum_, this));

    d = sayfa(QStringLiteral("Çalışma Saatleri"), QStringLiteral("calisma"));
    auto *saatler = new QWidget(this);
    auto *sh = dpxYatayDuzen(saatler);
    // One loop makes both time buttons; the button's object name is its setting's key.
    for (const char *k : {"business_hours_start", "business_hours_end"}) {
        const bool bas = QLatin1String(k) == QLatin1String("business_hours_start");
        auto *b = new QPushButton(saatler);
        b->setObjectName(QString::fromLatin1(k));
        b->setToolTip(bas ? QStringLiteral("Başlangıç saati") : QStringLiteral("Bitiş saati"));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, [this, a, k, b] {
            // The right is read again at the click rather than when the button was made, as it may
            // have changed since.
            if (!a->duzenleyebilir())
                return;
            // A button showing the dash has no time to offer, so the picker opens at 09:00.
            const QTime t = tkSaatOku(b->text() == u"—" ? QStringLiteral("09:00") : b->text());
            QPointer<TakvimAyarlariEkrani> ben(this);
            [](QPointer<TakvimAyarlariEkrani> ben, TakvimAyarDenetleyici *a, const char *k,
               QTime t) -> QCoro::Task<> {
                const std::optional<QTime> s =
                    co_await dpxSaatSor(ben, t, 5, QStringLiteral("Vazgeç"), QStringLiteral("Tamam"));
                // The check of ben covers the controller too, because it is a child of this
                // screen. Closing the picker without a time leaves the setting as it was.
                if (ben && s)
                    a->degistir(QString::fromLatin1(k), Json(tkSaatYaz(*s).toStdString()));
            }(ben, a, k, t);
        });
        ic_->yenileyiciler << [b, k, a, deger] {
            const QString v = tkSaatKes(tkMetin(deger(k)));
            // The dash is also what the click handler tests for, so the two must stay the same
            // character.
            b->setText(v.isEmpty() ? QStringLiteral("—") : v);
            b->setEnabled(a->duzenleyebilir());
        };
        sh->addWidget(b);
        if (bas)
            sh->addWidget(new QLabel(QStringLiteral("—"), saatler));
    }
    sh->addStretch();
    // The row's error is the start's, else the end's: both keys land under it.
    auto *saatAlani =
        new DpxAlan(QStringLiteral("Çalışma Saati Aralığı"), false, saatler,
                    QStringLiteral("Takvimde vurgulanan iş saatleri. Haftalık/günlük görünümde gösterilir."));
    d->addWidget(saatAlani);
    cerceve_->alanKaydet(QStringLiteral("business_hours_start"), saatAlani);
    cerceve_->alanKaydet(QStringLiteral("business_hours_end"), saatAlani);

    d = sayfa(QStringLiteral("Özel Günler"), QStringLiteral("ozel"));
    satir(d, QStringLiteral("show_holidays"), QStringLiteral("Resmî Tatilleri Takvimde Göster"),
          QStringLiteral("Resmî tatiller ve özel günler takvimde görünsün"), anahtar("show_holidays"));
    // Starts with no choices; the refresher below fills it from the countries read so far.
    auto *ulke = new DpxSecici<QString>(std::nullopt, {}, [a](const QString &v) {
        a->degistir(QStringLiteral("holiday_country"), Json(v.toStdString()));
    });
    // Lets through codes of exactly two capital letters: "TR" is offered, while "tr" and "TUR" are
    // left out.
    static const QRegularExpression kIkiHarf(QStringLiteral("^[A-Z]{2}$"));
    // A country list that could not be read says so under the picker, with its retry.
    auto *ulkeKutusu = new QWidget(this);
    auto *uk = dpxDikeyDuzen(ulkeKutusu, 6);
    uk->addWidget(ulke);
    auto *ulkeHatasi = new QWidget(ulkeKutusu);
    ulkeHatasi->setObjectName(QStringLiteral("ulke-hatasi"));
    auto *uh = dpxYatayDuzen(ulkeHatasi, 4);
    QLabel *uhMetin = dpxDuzEtiket(QStringLiteral("Ülke listesi alınamadı."), ulkeHatasi);
    QPalette uhp = uhMetin->palette();
    uhp.setColor(QPalette::WindowText, QColor::fromRgba(Tema::hata));
    uhMetin->setPalette(uhp);
    uhMetin->setFont(dpxYazi(12));
    uh->addWidget(uhMetin);
    auto *tekrar = new DpxBaglanti(
        QStringLiteral("Tekrar dene"), [this] { ulkeleriYukle(); }, ulkeHatasi);
    tekrar->setObjectName(QStringLiteral("ulke-tekrar"));
    uh->addWidget(tekrar);
    uh->addStretch(1);
    uk->addWidget(ulkeHatasi);
    // Needs a failure and no read under way, so the line disappears as soon as a retry starts.
    ic_->yenileyiciler << [this, ulkeHatasi] {
        ulkeHatasi->setVisible(ic_->ulkeHatasi && !ic_->ulkeYukleniyor);
    };
    ic_->yenileyiciler << [this, ulke, a, deger] {
        QList<DpxSecenek<QString>> o;
        for (const TkUlke &u : ic_->ulkeler)
            if (kIkiHarf.match(u.kod).hasMatch())
                o << DpxSecenek<QString>{u.kod,
                                         u.ad.isEmpty() ? u.kod : u.kod + QStringLiteral(" — ") + u.ad};
        // Taken before the stored value is added to the choices. With no country list the picker
        // therefore still shows the stored code but cannot be opened, as its one choice would not
        // come from the list.
        const bool var = !o.isEmpty();
        // The stored code is brought to the list's form before it is matched: " tr" becomes "TR".
        const QString v = tkMetin(deger("holiday_country")).trimmed().toUpper();
        ulke->setOgeler(tkSecenekEkle(o, v, v.isEmpty() ? QStringLiteral("—") : v));
        ulke->setDeger(v);
        ulke->setEnabled(var && a->duzenleyebilir());
    };
    satir(d, QStringLiteral("holiday_country"), QStringLiteral("Resmî Tatil Ülkesi"),
          QStringLiteral("Hangi ülkenin resmî tatilleri gösterilecek"), ulkeKutusu);
    d->addWidget(aciklama(QStringLiteral("Resmî tatiller her gün otomatik güncellenir."), this));

    d = sayfa(QStringLiteral("Renk Temaları"), QStringLiteral("renk"));
    d->addWidget(
        aciklama(QStringLiteral("Varsayılandan değiştirdiğiniz renkler takvimde ilgili türdeki etkinliklere, "
                                "kategori çiplerine ve yeni kayıtlara uygulanır; \"Resmî Tatiller\" rengi "
                                "resmî tatil günlerini boyar."),
                 this));
    // The colour rows come from a table, so a new entry in tkAyarRenkleri() gets its row, its
    // refresher and its place for errors from this loop.
    for (const TkAyarRengi &r : tkAyarRenkleri()) {
        auto *secici = new TkRenkSecici(r.anahtar, r.tur, this);
        const QString k = r.anahtar;
        // Typed text and a picked colour take separate paths into the controller, since typed text
        // may be incomplete or invalid.
        connect(secici, &TkRenkSecici::yazildi, this, [a, k](const QString &s) { a->renkYazildi(k, s); });
        connect(secici, &TkRenkSecici::secildi, this, [a, k](const QString &s) { a->renkSec(k, s); });
        // Copied out of the table entry so that the refresher owns what it uses.
        const QString varsayilan = r.varsayilan;
        const QRgb turRengi = tkTurBul(r.tur).renk;
        ic_->yenileyiciler << [a, k, secici, varsayilan, turRengi] {
            const auto renk = tkHexDuzelt(tkMetin(a->guncel().value(k.toStdString(), Json())));
            // While the controller lists the key as invalid, no colour is passed as the chosen
            // one. Otherwise it is the stored colour, or the default when tkHexDuzelt() can make
            // nothing of the stored text.
            const std::optional<QString> secili =
                a->gecersizRenkler().contains(k) ? std::nullopt : std::optional(renk.value_or(varsayilan));
            // The preview has one more fallback: the stored colour, then the default, then the
            // event type's own colour if QColor cannot read the text.
            const QColor onizleme(renk.value_or(varsayilan));
            secici->goster(secili, onizleme.isValid() ? onizleme.rgba() : turRengi, a->duzenleyebilir());
        };
        satir(d, r.anahtar, r.etiket, QString(), secici);
    }
    // The errors no row shows stand under the last card.
    auto *kalanlar = new QLabel(ic_->sayfa);
    kalanlar->setObjectName(QStringLiteral("kalan-hatalar"));
    kalanlar->setTextFormat(Qt::PlainText);
    kalanlar->setWordWrap(true);
    QPalette kp = kalanlar->palette();
    kp.setColor(QPalette::WindowText, QColor::fromRgba(Tema::hata));
    kalanlar->setPalette(kp);
    kalanlar->hide();
    ic_->sayfaDizisi->addWidget(kalanlar);
    ic_->kalanHatalar = kalanlar;
    // Handed over once all the cards are in the list, and before the waiting request below, which
    // needs its card to be known.
    kaydirici_->kartlariAyarla(ic_->kartlar);
    // In place of the status card at once, not a turn later as the layout would show it (built
    // whole first: showing polishes it, which sets its reading order).
    if (isVisible())
        cerceve_->show();
    // A section asked for before the form existed is still waiting, because the earlier call
    // returned without taking it.
    bolumIsteginiUygula();
}

void TakvimAyarlariEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    gezinmeyiYerlestir();
}

// Chooses between a column beside the page and a strip over it, from the screen's width. At 860
// the page has 860 - 40 = 820, which is just enough for the column; at 859 it has 819 and gets the
// strip. Before kur() there is nothing to place, and the call does nothing.
void TakvimAyarlariEkrani::gezinmeyiYerlestir() {
    if (!cerceve_ || !gezinme_)
        return;
    // The frame's page margins are 20 each side.
    const bool yanda = width() - 40 >= TkAyarGezinme::kYanGenisligi;
    // The navigation and the frame are given the same answer: one shapes the entries, the other
    // decides where they stand.
    gezinme_->yandaAyarla(yanda);
    cerceve_->gezinmeKoy(gezinme_, yanda);
}

void TakvimAyarlariEkrani::bolumeGit(const QString &bolum) {
    if (kaydirici_)
        kaydirici_->bolumeGit(bolum);
}

// Returns null for an unknown key, and for every key while the form is not built.
QWidget *TakvimAyarlariEkrani::bolumKarti(const QString &bolum) const {
    for (const auto &[k, w] : ic_->kartlar)
        if (k == bolum)
            return w;
    return nullptr;
}

// The test of the frame must stay ahead of al(), which clears the request: taken too early, the
// section would be lost before there was a page to scroll.
void TakvimAyarlariEkrani::bolumIsteginiUygula() {
    if (!cerceve_)
        return;
    const std::optional<QString> bolum = oturum_.al<TakvimAyarBolumuIstegi>().al();
    if (!bolum)
        return;
    bolumeGit(*bolum);
}

// Brings the whole page in line with the controller; it runs after a controller change, after
// kur() and around each country read. Before the form exists it only updates the band. It should
// change nothing in the controller itself, since the controller's signal is what calls it.
void TakvimAyarlariEkrani::ciz() {
    const bool duzenler = denetleyici_->duzenleyebilir();
    // The band waits for the load, so a user who may edit does not see it flash up first.
    ic_->saltBant->setVisible(denetleyici_->yuklendi() && !duzenler);
    if (!cerceve_)
        return;
    for (const auto &y : ic_->yenileyiciler)
        y();
    cerceve_->saltOkunurAyarla(!duzenler);
    // One page holds the personal sections too, which stay usable: each company control is
    // read-only by itself instead.
    ic_->sayfa->setEnabled(true);
    // Without the right to edit, the page never counts as changed, so neither the frame nor the
    // leave guard speaks of edits the user could not save.
    const bool kirli = duzenler && denetleyici_->kirli();
    cerceve_->kirliAyarla(kirli);
    if (bekci_)
        bekci_->kirliAyarla(kirli);
    QList<std::pair<QString, QString>> hatalar;
    // QMap walks its keys in sorted order, so the errors are passed on by key and not in page
    // order.
    const QMap<QString, QString> h = denetleyici_->hatalar();
    for (auto it = h.begin(); it != h.end(); ++it)
        hatalar << std::pair(it.key(), it.value());
    // The section of the first error comes forward only on a save; here the errors only take
    // their places.
    const QList<std::pair<QString, QString>> kalan = cerceve_->alanHatalariAyarla(hatalar);
    // What came back are the errors whose key has no row. Their messages are shown one to a line,
    // without the keys.
    QStringList kalanMetin;
    for (const auto &[k, m] : kalan)
        kalanMetin << m;
    ic_->kalanHatalar->setText(kalanMetin.join(u'\n'));
    ic_->kalanHatalar->setVisible(!kalanMetin.isEmpty());
    // The cards and their entries say which sections hold a change; the entries count the errors.
    const auto rozet = denetleyici_->rozetler();
    QMap<QString, TkBolumIsareti> isaretler;
    // Every section gets an entry, even an empty one, so that a mark from the previous redraw is
    // replaced once its change or error is gone. Two invalid colours give the colour section a
    // count of 2, while errors on both working hours still count as 1.
    for (const TkAyarBolumu &b : tkAyarBolumleri()) {
        TkBolumIsareti i{.degisti = rozet.value(b.anahtar).degisti};
        for (const QString &k : b.anahtarlar)
            if (h.contains(k))
                ++i.hata;
        // The two working-hours keys share one row and one error line.
        if (b.anahtar == u"calisma")
            i.hata = std::min(i.hata, 1);
        isaretler.insert(b.anahtar, i);
        // The lookup gives null for a table section that has no card on this page.
        if (DpxPill *p = ic_->degistiPilleri.value(b.anahtar))
            p->setVisible(i.degisti);
    }
    gezinme_->isaretleriAyarla(isaretler);
    // The save row: an open earlier save first, then the fields to mend, else what is unsaved.
    if (const QString acik = denetleyici_->acikKimlik(); !acik.isEmpty() && denetleyici_->kirli())
        cerceve_->sonucAyarla(QStringLiteral("Önceki kaydın sonucu belirsiz. Kaydet aynı değişiklikleri "
                                             "aynı kimlikle yeniden gönderir (") +
                              QString::number(int(denetleyici_->degisenler().size())) +
                              QStringLiteral(" ayar)."));
    else if (kirli && !denetleyici_->istemciHatalari().isEmpty())
        cerceve_->sonucAyarla(QStringLiteral("Kaydetmeden önce hatalı alanları düzeltin."));
    else
        cerceve_->sonucAyarla(std::nullopt);
    // The count is part of the text, so the text is rebuilt on each redraw.
    cerceve_->altCubuk()->kirliMetniAyarla(QStringLiteral("Kaydedilmemiş değişiklikler var (") +
                                           QString::number(denetleyici_->bekleyenSayisi()) +
                                           QStringLiteral(" ayar). Kaydetmek için Ctrl+S."));
    // Without the right there is nothing to save: no save row at all.
    cerceve_->altCubuk()->setVisible(duzenler);
}

// Runs one save from the checks to the message about its outcome. The coroutine is started and not
// awaited, so it handles every result itself.
void TakvimAyarlariEkrani::kaydet() {
    QPointer<TakvimAyarlariEkrani> ben(this);
    [](QPointer<TakvimAyarlariEkrani> ben) -> QCoro::Task<> {
        // Read without a check because nothing has suspended yet; after each wait that is followed
        // by more work, ben is tested again.
        TakvimAyarDenetleyici *a = ben->denetleyici_;
        // A second Ctrl+S during a save, or one before the settings are loaded, ends here.
        if (a->kaydediyor() || !a->yuklendi())
            co_return;
        using Tur = TkAyarKaydi::Tur;
        // The checks that need no server come first, then the question.
        const auto ih = a->istemciHatalari();
        // The question is asked only when there is something that can be saved. With an invalid
        // field or no change it is skipped, but the controller's kaydet() still runs, and its
        // result decides what the user is told.
        const bool soralim = a->duzenleyebilir() && ih.isEmpty() && !a->degisenler().empty();
        if (soralim) {
            // The country list goes along so that the confirmation's lines can name a country.
            DpxOnayAyari ayar{.metin =
                                  QStringLiteral("Ayarlar firmadaki tüm kullanıcıların takvimine uygulanır."),
                              .maddeler = a->onaySatirlari(ben->ic_->ulkeler)};
            const bool evet = co_await dpxOnay(ben, QStringLiteral("Takvim ayarları kaydedilsin mi?"),
                                               QStringLiteral("Kaydet"), std::move(ayar));
            // The screen may have closed while the question stood open, and a refusal leaves the
            // edits in place.
            if (!ben || !evet)
                co_return;
        }
        const TkAyarKaydi k = co_await a->kaydet();
        if (!ben)
            co_return;
        // Small outcomes get a passing notice; a missing right, a failure or an unknown outcome
        // opens a dialog that has to be closed.
        switch (k.tur) {
        case Tur::gonderilmedi:
            break;
        case Tur::kaydedildi:
            // The leave guard is released here directly, without waiting for the next redraw.
            ben->bekci_->kirliAyarla(false);
            dpxBildirim(ben->window(), QStringLiteral("Ayarlar kaydedildi"),
                        {.alt = QStringLiteral("Takvim ayarları başarıyla güncellendi.")});
            break;
        case Tur::istemciHatasi:
        case Tur::alanHatasi:
            // Both kinds of field error bring their section to the front. ciz() does not do this,
            // so the page does not jump while the user is still editing.
            ben->bolumeGit(k.bolum);
            dpxBildirim(ben->window(), QStringLiteral("Ayarlar kaydedilemedi"),
                        {.alt = k.mesaj, .hata = true});
            break;
        case Tur::yetkiYok:
        case Tur::hata:
            co_await dpxHata(ben, QStringLiteral("Ayarlar kaydedilemedi"), k.mesaj);
            break;
        // Nothing is marked as saved here. The edits stay in the controller, and while it holds an
        // open save id ciz() explains in the save row that saving again sends the same changes
        // under that id.
        case Tur::belirsiz:
            co_await dpxHata(ben, QStringLiteral("Kayıt durumu belirsiz"), k.mesaj);
            break;
        }
    }(ben);
}

} // namespace tarvix
