/*
 * Builds small modal dialogs and hands each answer back through a coroutine. A request function
 * creates a content widget, wraps it in a window and awaits the close. The content ends itself
 * with a value that travels up to the window around it, and a window dismissed without one yields
 * an invalid QVariant, which becomes "none" or false. Contents whose look depends on their value
 * empty a layout and refill it after a change, so removed buttons must outlive the click that
 * removed them. The layout, focus, pill and button helpers here serve those contents, and the
 * ticket panel uses the scroll helper too.
 */
#include "app/ekranlar/kafe/kafe_pencereleri.h"

#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/yazdirma/windows_yazici.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace kafe {

// Empties the layout but keeps it usable, so callers can refill the same one. Taking index 0 until
// it yields null avoids the shifting indexes that removal would cause in a counting loop. Nested
// layouts are emptied first, since their widgets belong to the parent widget and would otherwise
// stay behind on screen.
void bosalt(QLayout *duzen) {
    while (QLayoutItem *oge = duzen->takeAt(0)) {
        // Later: the part is often emptied from a click of one of its own buttons.
        if (QWidget *w = oge->widget()) {
            // deleteLater acts once control is back in the event loop; hiding now keeps the old
            // widget from showing beside its replacement until then.
            w->hide();
            w->deleteLater();
        } else if (QLayout *alt = oge->layout())
            bosalt(alt);
        // takeAt passes ownership of the item to the caller. For a nested layout the item is the
        // layout itself, so this frees it, after its content has been dealt with.
        delete oge;
    }
}

// Lists the object names in layout order. Nested layouts and spacers are skipped, a widget without
// a name adds an empty string, and a null layout gives an empty list.
QStringList ogeAdlari(const QLayout *duzen) {
    QStringList l;
    if (!duzen)
        return l;
    for (int i = 0; i < duzen->count(); ++i)
        if (QWidget *w = duzen->itemAt(i)->widget())
            l << w->objectName();
    return l;
}

// Gives govde the focus when no visible widget holds it, as happens after a rebuild hides the
// focused button. Without a focused widget inside, key presses would no longer reach the window's
// content. A visible focus widget is left alone.
void odagiTut(QWidget *govde) {
    const QWidget *odak = QApplication::focusWidget();
    if (govde->isVisible() && (!odak || !odak->isVisible()))
        govde->setFocus(Qt::OtherFocusReason);
}

// The immediate counterpart of bosalt: the widgets are gone when it returns. It must not run from
// a signal of a widget inside the layout, because that widget would be destroyed while its own
// handler is still on the stack.
void hemenBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        // For a nested layout widget() is null, and deleting null does nothing, so the same two
        // deletes below serve both kinds of item.
        if (o->layout())
            hemenBosalt(o->layout());
        delete o->widget();
        delete o;
    }
}

// Puts the content into a vertical scroll area with no background of its own. The scroll area
// takes ownership of icerik and deletes it with itself.
QScrollArea *kaydirilan(QWidget *icerik) {
    auto *alan = dpxDikeyKaydirma();
    alan->viewport()->setAutoFillBackground(false);
    alan->setWidget(icerik);
    // setWidget turns the content's background on; the dialog's white shows through instead.
    icerik->setAutoFillBackground(false);
    return alan;
}

void hataBildir(QWidget *w, const QString &baslik, const QString &neden) {
    DpxBildirimAyari b;
    b.alt = neden;
    b.hata = true;
    dpxBildirim(w, baslik, b);
}

// Collects the printer names. A failure while listing is swallowed and gives an empty list, so a
// caller cannot tell it from a computer without printers.
QStringList yaziciAdlari() {
    QStringList adlar;
    try {
        for (const YaziciBilgisi &y : WindowsYazici::yazicilar())
            adlar << y.ad;
    } catch (...) {
        // Drops names gathered before the exception, so the result is never a partial list.
        adlar.clear();
    }
    return adlar;
}

KfYazi *kfYaziYap(const QString &metin, qreal boy, QFont::Weight kalinlik, QRgb renk) {
    return new KfYazi(metin, dpxYazi(boy, kalinlik), kfRenk(renk));
}

// Builds one pill per text in a wrapping row and returns it without a parent, so the caller has to
// place it. The pill whose text equals secili exactly is drawn selected; with "Bahçe" typed as
// "bahçe" none is. Names are the prefix plus the index, such as "kf-sebep-hazir-0".
QWidget *hazirHaplar(const QStringList &metinler, const QString &secili,
                     std::function<void(const QString &)> sec, const QString &anahtarOneki) {
    auto *kutu = new QWidget;
    auto *d = new SarmaliDuzen(8, 8, false, kutu);
    for (int i = 0; i < metinler.size(); ++i) {
        const QString metin = metinler.at(i);
        // The callback and the text are captured by value, since the arguments are references that
        // may be gone when the pill is clicked.
        auto *hap = new KfHap({.etiket = metin, .secili = metin == secili, .eylem = [sec, metin] {
                                   if (sec)
                                       sec(metin);
                               }});
        if (!anahtarOneki.isEmpty())
            hap->setObjectName(anahtarOneki + QString::number(i));
        d->addWidget(hap);
    }
    return kutu;
}

// ---- Secim ----

Secim::Secim(QString etiket, bool secili, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), secili_(secili), eylem_(std::move(eylem)), gecis_(new KfRenkGecisi(this)) {
    // The base button keeps the text; sizeHint measures it and paintEvent draws it from there.
    setText(etiket);
    setAccessibleName(etiket);
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // Runs a copy, because the action may destroy this button and with it eylem_, which
            // would then be freed in the middle of its own call.
            const auto eylem = eylem_;
            eylem();
        }
    });
    durumuUygula();
}

// Changes the look without running the action, so the owner can switch both halves of a choice
// without setting off a second click.
void Secim::seciliAyarla(bool secili) {
    secili_ = secili;
    durumuUygula();
}

// The three colours are the ground, the text and the border, in that order. paintEvent takes the
// current ones from gecis_ and never looks at secili_ itself.
void Secim::durumuUygula() {
    if (secili_)
        gecis_->git({kfRenk(KfPalet::murekkep), kfRenk(KfPalet::beyaz), kfRenk(KfPalet::murekkep)});
    else
        gecis_->git({kfRenk(KfPalet::beyaz), kfRenk(KfPalet::murekkep), kfRenk(KfPalet::cizgi)});
}

QSize Secim::sizeHint() const {
    return QSize(qCeil(QFontMetricsF(dpxYazi(14, QFont::DemiBold)).horizontalAdvance(text())) + 32, 44);
}

void Secim::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfRenkler &r = gecis_->simdi();
    ressam.setPen(QPen(r.kenar, 1));
    ressam.setBrush(r.zemin);
    // Pulled in by half a pixel so that the 1-wide border lies on whole pixels and inside the
    // widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    ressam.setFont(dpxYazi(14, QFont::DemiBold));
    ressam.setPen(r.on);
    ressam.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

PencereIcerigi::PencereIcerigi() {
    dizi_ = dpxDikeyDuzen(this, 0);
}

void PencereIcerigi::kapat(const QVariant &sonuc) {
    sonucla(this, sonuc);
}

// Finds the window around w and ends it with the answer. The nearest form window among the
// ancestors is finished directly; if there is none, w sits in a plain dialog and that is closed
// instead. The same content can therefore be used in either kind of window. The search starts at
// the parent, so w itself is not considered.
void sonucla(QWidget *w, const QVariant &sonuc) {
    for (QWidget *u = w->parentWidget(); u; u = u->parentWidget())
        if (auto *pencere = qobject_cast<DpxFormPenceresi *>(u)) {
            pencere->bitir(sonuc);
            return;
        }
    dpxDiyalogKapat(w, sonuc);
}

// Wraps content in an editor window and wires its save and "changed" callbacks. The names come
// from anahtar: "kafe-misafir" gives "kafe-misafir-penceresi", "kafe-misafir-vazgec" and
// "kafe-misafir-kaydet".
DpxFormPenceresi *duzenleyiciPenceresi(QWidget *icerik, DuzenleyiciAyari ayar, std::function<void()> kaydet,
                                       std::function<bool()> kirli) {
    // The texts are moved out of ayar here; anahtar is not, because the names below still read it.
    auto *pencere = new DpxFormPenceresi({.baslik = std::move(ayar.baslik),
                                          .govde = icerik,
                                          .enFazlaGenislik = ayar.genislik,
                                          .birincilEtiket = std::move(ayar.birincil),
                                          .altBaslik = std::move(ayar.altBaslik)});
    pencere->setObjectName(ayar.anahtar + QStringLiteral("-penceresi"));
    pencere->vazgecDugmesi()->setObjectName(ayar.anahtar + QStringLiteral("-vazgec"));
    pencere->birincilDugme()->setObjectName(ayar.anahtar + QStringLiteral("-kaydet"));
    // icerik is the context object, so the connection ends when the content is destroyed.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, icerik, std::move(kaydet));
    pencere->kirliIslevAyarla(std::move(kirli));
    return pencere;
}

// Makes a cancel button that asks the box around sahip to close instead of answering with a value.
// The guarded pointer makes a click after sahip is gone do nothing.
KfDugme *vazgecDugmesi(QWidget *sahip, const QString &anahtar, qreal yukseklik) {
    QPointer<QWidget> p(sahip);
    auto *d = new KfDugme({.etiket = QStringLiteral("Vazgeç"),
                           .eylem =
                               [p] {
                                   if (p)
                                       formKutusuKapatIste(p);
                               },
                           .tur = KfDugmeTuru::ikincil,
                           .yukseklik = yukseklik});
    d->setObjectName(anahtar);
    return d;
}

namespace {

// Font Awesome: circle-question, triangle-exclamation, ban.
constexpr Ikon kSoru{0xF059};
constexpr Ikon kUyari{0xF071};
constexpr Ikon kYasak{0xF05E};

// ---- the reason ----

class SebepIcerigi : public PencereIcerigi {
public:
    // The pills' layout goes in before the field so they stand above it. It is created just when
    // there are ready reasons; otherwise haplar_ stays null and guncelle skips the pills.
    SebepIcerigi(QStringList hazir, const QString &onay) : hazir_(std::move(hazir)) {
        if (!hazir_.isEmpty()) {
            haplar_ = dpxDikeyDuzen(nullptr, -1, {0, 0, 0, 12});
            dizi()->addLayout(haplar_);
        }
        alan_ = new KfGirdi({.ipucu = QStringLiteral("Sebep yazın"),
                             .otomatikOdak = true,
                             .degisti = [this](const QString &) { guncelle(); },
                             .satir = 2,
                             .enAzSatir = 1});
        alan_->setObjectName(QStringLiteral("kf-sebep-alan"));
        // Key presses go to the inner editor, not to the field around it, so the filter has to sit
        // there.
        alan_->duzenleyici()->installEventFilter(this);
        dizi()->addWidget(alan_);
        vazgec_ = vazgecDugmesi(this, QStringLiteral("kf-sebep-vazgec"), 44);
        // Made without an action; guncelle gives it one once there is a reason.
        tamam_ = new KfDugme({.etiket = onay, .simge = kYasak, .tur = KfDugmeTuru::tehlike});
        tamam_->setObjectName(QStringLiteral("kf-sebep-tamam"));
        // Has to come last: it reads the field and sets the confirm button, so both must exist.
        guncelle();
    }
    // The content creates these buttons and keeps updating them, but the window places them in its
    // own action row, in this order.
    QList<QWidget *> dugmeler() const { return {vazgec_, tamam_}; }

protected:
    // The field is multi-line only so a long reason wraps: Enter confirms, Shift+Enter breaks it.
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::KeyPress) {
            auto *tus = static_cast<QKeyEvent *>(olay);
            // Key_Enter is the numeric keypad's key, Key_Return the main one.
            if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
                !(tus->modifiers() & Qt::ShiftModifier)) {
                onayla();
                // Swallows the key so no line break enters the field, also when the text is empty
                // and onayla did nothing.
                return true;
            }
        }
        return PencereIcerigi::eventFilter(nesne, olay);
    }

private:
    // Brings the pills and the confirm button in line with the trimmed text. The pills are rebuilt
    // so that one is marked as soon as the typed text matches it. An empty action is what disables
    // the confirm button.
    void guncelle() {
        const QString metin = alan_->metin().trimmed();
        if (haplar_) {
            bosalt(haplar_);
            haplar_->addWidget(hazirHaplar(
                hazir_, metin, [this](const QString &s) { alan_->metinAyarla(s); },
                QStringLiteral("kf-sebep-hazir-")));
        }
        tamam_->eylemAyarla(metin.isEmpty() ? std::function<void()>() : [this] { onayla(); });
    }
    // Tests for an empty text again, because Enter arrives here without passing through the
    // button.
    void onayla() {
        const QString metin = alan_->metin().trimmed();
        if (!metin.isEmpty())
            kapat(metin);
    }

    QStringList hazir_;
    QVBoxLayout *haplar_ = nullptr;
    KfGirdi *alan_;
    KfDugme *vazgec_;
    KfDugme *tamam_;
};

// ---- the hall name ----

class MetinIcerigi : public PencereIcerigi {
public:
    // The starting name is kept as ilk_ for comparison. The field's callbacks may run before the
    // pills exist, which haplariKur allows for by testing haplar_.
    MetinIcerigi(const QString &ilk, QStringList oneriler) : oneriler_(std::move(oneriler)), ilk_(ilk) {
        alan_ = new KfGirdi({.metin = ilk,
                             .ipucu = QStringLiteral("Ör. Bahçe, Teras, İç Salon"),
                             .otomatikOdak = true,
                             .gonder = [this] { onayla(); },
                             .degisti =
                                 [this](const QString &) {
                                     haplariKur();
                                 }});
        alan_->setObjectName(QStringLiteral("kafe-salon-ad"));
        dizi()->addWidget(alan_);
        if (!oneriler_.isEmpty()) {
            haplar_ = dpxDikeyDuzen(nullptr, -1, {0, 12, 0, 0});
            dizi()->addLayout(haplar_);
            haplariKur();
        }
        hata_ = kfEtiket(QString(), dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
        hata_->setObjectName(QStringLiteral("kf-metin-hata"));
        hata_->setContentsMargins(0, 8, 0, 0);
        hata_->hide();
        dizi()->addWidget(hata_);
    }
    // Compares the raw text, so an added space already counts as a change.
    bool kirli() const { return alan_->metin() != ilk_; }
    // "  Teras " answers "Teras"; a text of spaces alone shows the message and leaves the window
    // open.
    void onayla() {
        const QString metin = alan_->metin().trimmed();
        if (!metin.isEmpty()) {
            kapat(metin);
            return;
        }
        hata_->setText(QStringLiteral("Salon adı yazın."));
        hata_->show();
    }

private:
    void haplariKur() {
        if (!haplar_)
            return;
        bosalt(haplar_);
        haplar_->addWidget(hazirHaplar(
            oneriler_, alan_->metin().trimmed(), [this](const QString &s) { alan_->metinAyarla(s); },
            QStringLiteral("kf-metin-oneri-")));
    }
    QStringList oneriler_;
    QString ilk_;
    KfGirdi *alan_;
    QVBoxLayout *haplar_ = nullptr;
    QLabel *hata_;
};

// ---- the guests ----

class MisafirIcerigi : public PencereIcerigi {
public:
    static constexpr int kEnAz = 1;
    static constexpr int kEnCok = 500;

    // ilk_ is taken from the clamped sayi_, which works because sayi_ is declared first. A start
    // of 800 becomes 500 in both, so the window does not count as changed before the user touches
    // it.
    explicit MisafirIcerigi(int sayi) : sayi_(std::clamp(sayi, kEnAz, kEnCok)), ilk_(sayi_) {
        parca_ = new QVBoxLayout;
        parca_->setSpacing(14);
        dizi()->addLayout(parca_);
        kur();
    }
    bool kirli() const { return sayi_ != ilk_; }
    void onayla() { kapat(sayi_); }

private:
    // The stepper and the pills both change the count through here, which keeps it within the
    // limits. The rebuild removes the very button that was clicked, so it relies on bosalt
    // deleting later.
    void ayarla(int sayi) {
        sayi_ = std::clamp(sayi, kEnAz, kEnCok);
        kur();
    }
    void kur() {
        bosalt(parca_);
        std::function<void()> eksi, arti;
        // At a limit the action stays empty and that side of the stepper has nothing to do: with 1
        // the test 1 >= 2 fails, with 500 the test below, 500 <= 499, fails.
        if (sayi_ >= kEnAz + 1)
            eksi = [this] {
                ayarla(sayi_ - 1);
            };
        if (sayi_ <= kEnCok - 1)
            arti = [this] {
                ayarla(sayi_ + 1);
            };
        auto *adim = new KfAdetSecici({.deger = double(sayi_),
                                       .eksi = std::move(eksi),
                                       .arti = std::move(arti),
                                       .enAz = kEnAz,
                                       .boyut = 56,
                                       .eksiAnahtari = QStringLiteral("kafe-misafir-eksi"),
                                       .artiAnahtari = QStringLiteral("kafe-misafir-arti")});
        adim->setObjectName(QStringLiteral("kafe-misafir-secici"));
        parca_->addWidget(adim, 0, Qt::AlignHCenter);
        auto *haplar = new QWidget;
        auto *d = new SarmaliDuzen(8, 8, false, haplar);
        d->yatayHizaAyarla(Qt::AlignHCenter);
        // Shortcuts for 1 to 8. With a larger count, say 12, no pill is marked and the stepper
        // alone shows it.
        for (int i = 1; i <= 8; ++i) {
            auto *hap = new KfHap({.etiket = QString::number(i), .secili = i == sayi_, .eylem = [this, i] {
                                       ayarla(i);
                                   }});
            hap->setObjectName(QStringLiteral("kafe-misafir-hazir-%1").arg(i));
            d->addWidget(hap);
        }
        parca_->addWidget(haplar);
    }

    int sayi_;
    int ilk_;
    QVBoxLayout *parca_;
};

// The windows that edit a value open as editor windows: the primary and Ctrl+S answer, a changed
// value is asked about before "Vazgeç", × or Esc drop it.
template <class Icerik> DpxFormPenceresi *duzenleyici(Icerik *icerik, DuzenleyiciAyari ayar) {
    // The window holds these callbacks, so they are guarded against the content being destroyed
    // first. Without the content the window counts as unchanged.
    const QPointer<Icerik> g(icerik);
    return duzenleyiciPenceresi(
        icerik, std::move(ayar),
        [g] {
            if (g)
                g->onayla();
        },
        [g] { return g && g->kirli(); });
}

} // namespace

} // namespace kafe

// Asks the question and waits for the answer. The confirm button is the one place here that closes
// with true. The texts are taken by value, so they live in the coroutine while it is suspended.
QCoro::Task<bool> kfOnayIste(QWidget *baglam, QString baslik, QString mesaj, QString onay, Ikon ikon,
                             bool tehlike) {
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik);
    auto *metin = kfEtiket(mesaj, dpxYazi(14), KfPalet::soluk);
    metin->setObjectName(QStringLiteral("kf-onay-metin"));
    d->addWidget(metin);
    auto *vazgec = kafe::vazgecDugmesi(icerik, QStringLiteral("kf-onay-vazgec"), 44);
    QPointer<QWidget> p(icerik);
    auto *tamam = new KfDugme({.etiket = onay,
                               .eylem =
                                   [p] {
                                       if (p)
                                           dpxDiyalogKapat(p, true);
                                   },
                               .tur = tehlike ? KfDugmeTuru::tehlike : KfDugmeTuru::birincil});
    tamam->setObjectName(QStringLiteral("kf-onay-tamam"));
    auto *pencere = new KfPencere({.baslik = baslik,
                                   .simge = !ikon.bos() ? ikon : (tehlike ? kafe::kUyari : kafe::kSoru),
                                   .ton = tehlike ? kfTonTehlike : kfTonMarka,
                                   .icerik = icerik,
                                   .eylemler = {vazgec, tamam},
                                   .enGenis = 460});
    pencere->setObjectName(QStringLiteral("kf-onay-penceresi"));
    // The confirm button has the focus: Enter answers yes, Esc no.
    tamam->setProperty("dpxIlkOdak", true);
    // Suspends until the window closes; afterwards the answer alone is read and no widget of the
    // window is touched.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // A dismissed dialog gives an invalid QVariant, which toBool turns into false.
    co_return sonuc.toBool();
}

// The content answers with the trimmed text and refuses an empty one, so a returned reason has at
// least one character.
QCoro::Task<std::optional<QString>> kfSebepIste(QWidget *baglam, QString baslik, QStringList hazir,
                                                QString altBaslik, QString onay) {
    auto *icerik = new kafe::SebepIcerigi(std::move(hazir), onay);
    auto *pencere = new KfPencere({.baslik = baslik,
                                   .altBaslik = altBaslik,
                                   .simge = kafe::kYasak,
                                   .ton = kfTonTehlike,
                                   .icerik = icerik,
                                   .eylemler = icerik->dugmeler(),
                                   .enGenis = 460});
    pencere->setObjectName(QStringLiteral("kf-sebep-penceresi"));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // Tested before the conversion: toString would turn a dismissal into an empty string.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

QCoro::Task<std::optional<QString>> kfMetinIste(QWidget *baglam, QString altBaslik, QString ilk,
                                                QString baslik, QStringList oneriler) {
    auto *icerik = new kafe::MetinIcerigi(ilk, std::move(oneriler));
    DpxFormPenceresi *pencere = kafe::duzenleyici(
        icerik,
        {.baslik = baslik, .altBaslik = altBaslik, .anahtar = QStringLiteral("kf-metin"), .genislik = 440});
    // Replaces the "kf-metin-kaydet" that duzenleyiciPenceresi derived from the key.
    pencere->birincilDugme()->setObjectName(QStringLiteral("kf-metin-tamam"));
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

// A count of 0 or less opens at 2, while 3 opens at 3. The suggested 2 is the starting value, so
// dismissing it does not count as dropping a change, yet confirming it answers 2.
QCoro::Task<std::optional<int>> kafeMisafirIste(QWidget *baglam, int sayi) {
    auto *icerik = new kafe::MisafirIcerigi(sayi > 0 ? sayi : 2);
    DpxFormPenceresi *pencere = kafe::duzenleyici(
        icerik, {.baslik = QStringLiteral("Misafir sayısı"),
                 .altBaslik = QStringLiteral(
                     "Ortalama adisyon / kişi başı raporları için. İlk üründe masa kapasitesi yazılır."),
                 .anahtar = QStringLiteral("kafe-misafir"),
                 .genislik = 460});
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // toInt would turn a dismissal into 0, a count outside the allowed range.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toInt();
}

} // namespace tarvix
