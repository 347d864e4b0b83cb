/*
 * Builds the event form's body and runs it in a window: one value object holds what the user
 * typed, the controls write into it, and a redraw pass copies it back to the controls. An event
 * known by its id alone is read first, and the controls are created once it arrives. Saving checks
 * the values, builds a body and hands it to a write flow that remembers a body whose outcome
 * stayed open, so that a later press repeats or settles it. The opening function wires things in a
 * fixed order: body, window, flow, pending file, save signal, and last the look for an unfinished
 * write. The coroutines check that the body still exists after a wait before they touch it.
 */
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/takvim/etkinlik_formu_durumu.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_secenekler.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_alan.h"
#include "app/core/tema.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using Kayit = YazmaAkisi<TkKayit, TkHata>;
using Kaydet = FormKaydi<TkKayit, TkHata>;

// Monday comes first because gunMetni() indexes the list with QDate::dayOfWeek() - 1, and Qt
// numbers Monday 1 and Sunday 7.
const QStringList kGunler{QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
                          QStringLiteral("Perşembe"),  QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                          QStringLiteral("Pazar")};

// 5 March 2024 has dayOfWeek() 2, so index 1 gives "05.03.2024  ·  Salı". For an invalid date
// dayOfWeek() is 0, and value(-1) yields an empty name instead of reading outside the list.
QString gunMetni(const QDate &g) {
    return g.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ·  ") +
           kGunler.value(g.dayOfWeek() - 1);
}

const QList<DpxSecenek<qint64>> kSistemSecenekleri = tkHatirlatmaSecenekleri();
// The numbers are minutes before the start: 1440 is one day, 2880 two, and 10080 (7 × 1440) equals
// kEnFazlaHatirlatmaDk, so no choice here goes past the limit.
const QList<DpxSecenek<qint64>> kEkSecenekleri = tkSecenekler<qint64>({{5, "5 dk önce"},
                                                                       {10, "10 dk önce"},
                                                                       {15, "15 dk önce"},
                                                                       {30, "30 dk önce"},
                                                                       {60, "1 saat önce"},
                                                                       {120, "2 saat önce"},
                                                                       {1440, "1 gün önce"},
                                                                       {2880, "2 gün önce"},
                                                                       {10080, "1 hafta önce"}});
// The first part of each pair is the value kept in the form's state and the second is only its
// label. yenile() compares with "none" to decide whether the end of the repetition is shown.
const QList<DpxSecenek<QString>> kTekrarlar =
    tkSecenekler<QString>({{QStringLiteral("none"), "Tekrarlama yok"},
                           {QStringLiteral("daily"), "Her gün"},
                           {QStringLiteral("weekly"), "Her hafta"},
                           {QStringLiteral("monthly"), "Her ay"},
                           {QStringLiteral("yearly"), "Her yıl"}});
const QList<DpxSecenek<QString>> kGorunurlukler =
    tkSecenekler<QString>({{QStringLiteral("company"), "Tüm şirket kullanıcıları"},
                           {QStringLiteral("private"), "Sadece ben"},
                           {QStringLiteral("participants"), "Yalnızca davetliler"}});
const QList<DpxSecenek<QString>> kKanallar =
    tkSecenekler<QString>({{QStringLiteral("panel"), "Panel"}, {QStringLiteral("email"), "E-posta"}});

// A category chip: a dot in the category's colour (the company's override when it has one) and
// the label; the current one has a border and a bold label in that colour.
class KategoriDugmesi : public QAbstractButton {
public:
    KategoriDugmesi(QString anahtar, QString ad, QWidget *ust)
        : QAbstractButton(ust), anahtar_(std::move(anahtar)) {
        setText(std::move(ad));
        // There is no exclusive button group: a click toggles just this chip, so the form has to
        // set the checked state of all chips afterwards from the chosen category.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("kategori-") + anahtar_);
    }
    const QString &anahtar() const { return anahtar_; }
    QRgb renk() const { return renk_; }
    void renkAyarla(QRgb r) {
        renk_ = r;
        update();
    }
    // Measured in bold even while the chip is drawn in medium weight, so choosing it does not
    // change its width. The 38 covers what paintEvent() takes away: 1 + 1 for the inset, 26 on the
    // left for the dot and 8 on the right, leaving 2 spare. A text 60.4 wide gives 98, of which 62
    // remain for the text.
    QSize sizeHint() const override {
        return {int(QFontMetricsF(dpxYazi(12.5, QFont::Bold)).horizontalAdvance(text())) + 38, 30};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        namespace P = Tema::Palet;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool secili = isChecked();
        // The inset of 1 keeps the border inside the widget: the widest pen is 1.6, so 0.8 of it
        // lies outside the rectangle's line and would otherwise be clipped.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor::fromRgba(secili ? renk_ : P::gri200), secili ? 1.6 : 1));
        p.setBrush(QColor::fromRgba(P::beyaz));
        p.drawRoundedRect(r, 15, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(renk_));
        p.drawEllipse(QPointF(r.left() + 14, r.center().y()), 4.5, 4.5);
        p.setFont(dpxYazi(12.5, secili ? QFont::Bold : QFont::Medium));
        // The chosen category keeps its colour even when the chip is disabled; the enabled state
        // only matters for the chips not chosen.
        p.setPen(QColor::fromRgba(secili ? renk_ : (isEnabled() ? P::gri700 : P::gri400)));
        p.drawText(r.adjusted(26, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QString anahtar_;
    // As an ARGB value, 0 is fully transparent, so the dot stays invisible until renkAyarla() is
    // called from yenile().
    QRgb renk_ = 0;
};

// The count of a text field's characters against its limit beside the field's caption; amber
// once the limit is reached.
class SayacliEtiket : public QLabel {
public:
    // Expects a field whose layout is a QVBoxLayout containing its caption label, and takes that
    // layout apart, so it must be created after the field is complete and only once per field.
    SayacliEtiket(DpxAlan *alan, int sinir) : QLabel(alan), sinir_(sinir) {
        setTextFormat(Qt::PlainText);
        setFont(dpxYazi(11.2));
        setObjectName(QStringLiteral("sayac"));
        // The caption moves into a row with the counter at its right end.
        auto *dikey = qobject_cast<QVBoxLayout *>(alan->layout());
        DpxEtiket *etiket = alan->etiket();
        dikey->removeWidget(etiket);
        auto *satir = dpxYatayDuzen();
        satir->addWidget(etiket, 1);
        satir->addWidget(this, 0, Qt::AlignBottom);
        dikey->insertLayout(0, satir);
        say(0);
    }
    // Only draws the number it is given; whoever changes the text must call it. With a limit of
    // 255, 254 stays grey and 255 turns amber, the highest value the capped input can reach.
    void say(int adet) {
        setText(QString::number(adet) + QStringLiteral(" / ") + QString::number(sinir_));
        QPalette p = palette();
        p.setColor(QPalette::WindowText,
                   QColor::fromRgba(adet >= sinir_ ? Tema::Palet::amber600 : Tema::Palet::gri400));
        setPalette(p);
    }

private:
    int sinir_;
};

// The form's content widget. d_ is the single source of its values: a handler changes d_ and then
// calls yenile(), which brings the controls in line, so a change refused by a lock disappears from
// the control again. Until kur() has run, only a status card is shown and the methods that touch
// controls return early.
class EtkinlikFormuGovdesi : public QWidget {
public:
    // yuklenecek: an existing event known by its id alone, read before the form shows.
    EtkinlikFormuGovdesi(Kapsayici &oturum, EtkinlikFormuDurumu durum, bool yuklenecek)
        : d_(std::move(durum)), oturum_(oturum) {
        dis_ = dpxDikeyDuzen(this);
        // The watch is kept as a member so that it lasts as long as the form, and changed settings
        // keep reaching ayarlarGeldi().
        ayarIzleme_ = takvimAyarProvider(oturum_).izle(tkFirmaNo(oturum_));
        QObject::connect(&ayarIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ayarlarGeldi(); });
        QObject::connect(&takvimYetkiProvider(oturum_), &TkYetkiNotifier::degisti, this, [this] {
            if (kuruldu())
                yenile();
        });
        // Called once by hand, because the signal only reports later changes. It runs before
        // kur(), so colours and default reminder that are already known are in place when the
        // controls are made.
        ayarlarGeldi();
        if (yuklenecek)
            yukle();
        else
            kur();
    }

    // baslik_ doubles as the "controls exist" flag. kur() sets it early, while later controls are
    // still null, so nothing in kur() may lead to yenile() before its last line.
    bool kuruldu() const { return baslik_ != nullptr; }

private:
    // The company's colours and, for a new event whose reminder nobody chose, its default reminder,
    // also from a value kept while the settings reload or after they failed.
    void ayarlarGeldi() {
        const SaglayiciDurumu<TkAyarlar> &du = ayarIzleme_.durum();
        ozel_ = takvimOzelRenkler(takvimGorunumu(du).renkler());
        // Runs on each arrival of the settings; the state itself refuses the default once a
        // reminder was chosen, so a late answer does not overwrite the user's choice.
        if (du.deger)
            d_.varsayilanHatirlatmaUygula(du.deger->gorunum().varsayilanHatirlatmaDk());
        if (kuruldu())
            yenile();
    }

    void yukle() {
        durumKartiGoster(nullptr);
        QPointer<EtkinlikFormuGovdesi> ben(this);
        // The lambda captures nothing and takes everything as parameters: a coroutine's parameters
        // are copied into its frame, while captures belong to the closure, which is gone at the
        // end of this statement although the read is still running.
        [](QPointer<EtkinlikFormuGovdesi> ben, TakvimIstemci *istemci, qint64 id) -> QCoro::Task<> {
            std::exception_ptr hata;
            std::optional<TkEtkinlik> e;
            try {
                TkEtkinlik alinan = co_await istemci->detay(id);
                e = std::move(alinan);
            } catch (...) {
                hata = std::current_exception();
            }
            // The window can be closed during the read; the QPointer is then null and the answer
            // is dropped.
            if (!ben)
                co_return;
            if (!e) {
                ben->durumKartiGoster(hata);
                co_return;
            }
            // The values must be in d_ before kur(), which hands them to the text fields as their
            // initial text.
            ben->d_.detaydanDoldur(*e, QDate::currentDate());
            ben->kur();
        }(ben, &takvimIstemciProvider(oturum_), d_.id);
    }

    // Replaces the card shown before. The retry action is given for errors other than 404, where
    // the event does not exist and asking again would not help; a null hata, passed while the read
    // is under way, has no retry either.
    void durumKartiGoster(std::exception_ptr hata) {
        delete kart_;
        const bool tekrar = hata && TkHata::den(hata).kod() != 404;
        kart_ = tkDurumKarti(
            hata, tekrar ? std::function<void()>([this] { yukle(); }) : std::function<void()>(), this);
        dis_->addWidget(kart_);
    }

public:
    // The form's controls, once its values are known.
    void kur() {
        // Removes the card of a finished read. For a form filled from the start the pointer is
        // null and the delete does nothing.
        delete kart_;
        auto *form = new QWidget(this);
        dis_->addWidget(form);
        auto *dikey = dpxDikeyDuzen(form, 10);
        kilit_ = bant(dikey, Tema::Palet::gri100, Tema::Palet::gri700);
        hataBandi_ = bant(dikey, Tema::Palet::kirmizi50, Tema::Palet::kirmizi700);

        // Four chips a row, so the seven fit the window's width.
        auto *cipler = new QGridLayout;
        cipler->setSpacing(6);
        static const std::pair<const char *, const char *> kCipler[] = {
            {"egitim", "Eğitim"},          {"kampanya", "Kampanya"}, {"odeme", "Ödeme"},
            {"ozel", "Özel Gün"},          {"toplanti", "Toplantı"}, {"gorev", "Görev"},
            {"hatirlatici", "Hatırlatıcı"}};
        for (const auto &[anahtar, ad] : kCipler) {
            // A key that tkKategoriBul() does not know gets no chip. It leaves no gap, because the
            // grid position comes from the number of chips made and not from the table's index.
            const auto k = tkKategoriBul(QString::fromLatin1(anahtar));
            if (!k)
                continue;
            auto *c = new KategoriDugmesi(k->anahtar, QString::fromUtf8(ad), this);
            QObject::connect(c, &QAbstractButton::clicked, this, [this, a = k->anahtar] {
                // When the form is locked the category stays, but yenile() still has to run: the
                // click has already toggled the chip, and only the redraw puts the checked state
                // back.
                if (!salt())
                    d_.kategori = a;
                yenile();
            });
            cipler_ << c;
            // The new chip is already in the list, hence the - 1: the fifth has index 4 and lands
            // in row 1, column 0.
            cipler->addWidget(c, int(cipler_.size() - 1) / 4, int(cipler_.size() - 1) % 4);
        }
        auto *kategoriKutusu = new QWidget(form);
        kategoriKutusu->setLayout(cipler);
        dikey->addWidget(new DpxAlan(QStringLiteral("Kategori"), false, kategoriKutusu));

        baslik_ = new QLineEdit(d_.baslik, this);
        baslik_->setPlaceholderText(QStringLiteral("Etkinlik başlığı…"));
        baslik_->setMaxLength(kBaslikSiniri);
        baslikAlani_ = alan(dikey, QStringLiteral("title"), QStringLiteral("Başlık"), true, baslik_);
        baslikSayaci_ = new SayacliEtiket(baslikAlani_, kBaslikSiniri);
        // size() counts UTF-16 units, as the field's maximum length does, so a character outside
        // the basic plane, such as most emoji, counts as two.
        baslikSayaci_->say(int(d_.baslik.size()));
        // textEdited is emitted for the user's input only, not for setText(). That is why
        // alanlariDoldur() can write the field without coming back here, and why it updates the
        // counter itself.
        QObject::connect(baslik_, &QLineEdit::textEdited, this, [this](const QString &s) {
            d_.baslik = s;
            baslikSayaci_->say(int(s.size()));
            temizle(QStringLiteral("title"));
        });
        // The zero timer puts the focus request off until control returns to the event loop, after
        // the window has been assembled. With baslik_ as context, the call is dropped if the field
        // is gone by then.
        if (d_.yeni())
            QTimer::singleShot(0, baslik_, [b = baslik_] { b->setFocus(Qt::OtherFocusReason); });

        tumGun_ = new DpxOnayKutusu(d_.tumGun, QStringLiteral("Tüm gün etkinliği"), {}, [this](bool b) {
            if (!salt())
                d_.tumGun = b;
            yenile();
        });
        dikey->addWidget(tumGun_);

        // Goes through baslangicSec() and not a plain assignment, so that a set end date lying
        // before the new start moves along with it.
        basGun_ = dugme([this] { tarihSec(d_.baslangic, [this](QDate g) { d_.baslangicSec(g); }); });
        basSaat_ = dugme([this] {
            // yenile() does not disable this button for an all-day event, so the action itself has
            // to ignore the click; the end time's button is disabled as well as checked.
            if (!d_.tumGun)
                saatSec(d_.baslangicSaati, [this](QString s) { d_.baslangicSaati = s; });
        });
        alan(dikey, QStringLiteral("start"), QStringLiteral("Başlangıç"), true, ikili(basGun_, basSaat_));

        // Created without options: yenile() supplies them together with the current value, which
        // may be one that the fixed list lacks.
        sistem_ = new DpxSecici<qint64>(d_.sistemDk, {}, [this](const qint64 &v) {
            if (!salt()) {
                d_.sistemDk = v;
                // Marks the reminder as the user's own, so that the company default arriving later
                // leaves it alone. Without it, a slow settings answer could replace the choice.
                d_.sistemSecildi = true;
            }
            yenile();
        });
        dikey->addWidget(new DpxAlan(QStringLiteral("Panel içi & Masaüstü erken hatırlatma"), false, sistem_,
                                     QStringLiteral("Ek bildirim seçmesen de panel içi ve masaüstü bildirim "
                                                    "başlangıca göre bu zamanlamada çalışır.")));

        bitisVar_ = new DpxOnayKutusu(d_.bitisVar, QStringLiteral("Bitiş tarihi/saati ekle"),
                                      QStringLiteral("Kapalıysa etkinlik tek zamanlama olarak kaydedilir."),
                                      [this](bool b) {
                                          if (!salt())
                                              d_.bitisAc(b);
                                          temizle(QStringLiteral("end"));
                                      });
        dikey->addWidget(bitisVar_);
        bitGun_ = dugme([this] {
            // Without an end date yet, the picker opens on the start date.
            if (d_.bitisVar)
                tarihSec(d_.bitis.value_or(d_.baslangic), [this](QDate g) { d_.bitis = g; });
        });
        bitSaat_ = dugme([this] {
            if (d_.bitisVar && !d_.tumGun)
                saatSec(d_.bitisSaati, [this](QString s) { d_.bitisSaati = s; });
        });
        bitisSatiri_ =
            alan(dikey, QStringLiteral("end"), QStringLiteral("Bitiş"), false, ikili(bitGun_, bitSaat_));

        tekrar_ = new DpxSecici<QString>(d_.tekrar, {}, [this](const QString &v) {
            if (!salt())
                d_.tekrar = v;
            temizle(QStringLiteral("recurrence"));
        });
        tekrarBitis_ = dugme([this] {
            tarihSec(d_.tekrarBitis.value_or(d_.baslangic), [this](QDate g) { d_.tekrarBitis = g; });
        });
        tekrarTemizle_ = dugme([this] {
            // An empty end means that the repetition has no last day; the date button then reads
            // "Süresiz" and this button hides.
            d_.tekrarBitis.reset();
            temizle(QStringLiteral("recurrence"));
        });
        tekrarTemizle_->setText(QStringLiteral("×"));
        tekrarTemizle_->setToolTip(QStringLiteral("Temizle"));
        auto *tekrarSatiri = new QWidget(this);
        auto *ts = dpxYatayDuzen(tekrarSatiri);
        ts->addWidget(tekrar_, 1);
        ts->addWidget(tekrarBitis_, 1);
        ts->addWidget(tekrarTemizle_);
        alan(dikey, QStringLiteral("recurrence"), QStringLiteral("Tekrarlama"), false, tekrarSatiri);

        konum_ = new QLineEdit(d_.konum, this);
        konum_->setPlaceholderText(QStringLiteral("Toplantı odası, adres veya video link…"));
        konum_->setMaxLength(kKonumSiniri);
        QObject::connect(konum_, &QLineEdit::textEdited, this, [this](const QString &s) { d_.konum = s; });
        dikey->addWidget(new DpxAlan(QStringLiteral("Konum"), false, konum_));

        aciklama_ = new QPlainTextEdit(d_.aciklama, this);
        aciklama_->setPlaceholderText(QStringLiteral("Etkinlik detayları…"));
        aciklama_->setFixedHeight(80);
        auto *aciklamaAlani = new DpxAlan(QStringLiteral("Açıklama / Not"), false, aciklama_);
        aciklamaSayaci_ = new SayacliEtiket(aciklamaAlani, kAciklamaSiniri);
        aciklamaSayaci_->say(int(d_.aciklama.size()));
        // QPlainTextEdit has no maximum length, so the limit is kept here. A paste that makes 2003
        // characters is cut to 2000 and written back; that write emits textChanged again, and the
        // nested call finds nothing to cut, so it ends there. The signal also fires for
        // setPlainText() from code, unlike the title's.
        QObject::connect(aciklama_, &QPlainTextEdit::textChanged, this, [this] {
            QString s = aciklama_->toPlainText();
            if (s.size() > kAciklamaSiniri) {
                s.truncate(kAciklamaSiniri);
                aciklama_->setPlainText(s);
            }
            d_.aciklama = s;
            aciklamaSayaci_->say(int(s.size()));
        });
        dikey->addWidget(aciklamaAlani);

        gorunurluk_ = new DpxSecici<QString>(d_.gorunurluk, {}, [this](const QString &v) {
            if (!salt())
                d_.gorunurluk = v;
            temizle(QStringLiteral("visibility"));
        });
        gorunurlukAlani_ =
            alan(dikey, QStringLiteral("visibility"), QStringLiteral("Görünürlük"), false, gorunurluk_);

        ekKutusu_ = new QWidget(this);
        ekDuzeni_ = dpxDikeyDuzen(ekKutusu_);
        alan(dikey, QStringLiteral("reminders"), QStringLiteral("Ek bildirimler"), false, ekKutusu_);
        ekDugmesi_ = new QPushButton(QStringLiteral("+ Ek Bildirim Ekle"), this);
        QObject::connect(ekDugmesi_, &QPushButton::clicked, this, [this] { ekEkle(); });
        dikey->addWidget(ekDugmesi_, 0, Qt::AlignLeft);
        dikey->addStretch();
        ekleriKur();
        // Has an effect here only for an event that had to be read, when the window is already
        // known. Otherwise the controls are made in the constructor, before there is a window, and
        // pencereAyarla() does the registering.
        alanlariKaydet();
        yenile();
    }

    void pencereAyarla(DpxFormPenceresi *p) {
        pencere_ = p;
        alanlariKaydet();
        // The inputs are read-only while a save runs.
        connect(&p->durum(), &DpxFormDurumu::mesgulDegisti, this, [this] { yenile(); });
        // The reminder rows and the category are asked separately from the value comparison.
        // eklerDokunuldu records any touch, so adding a row and removing it again still counts as
        // a change. A form that is still loading is never dirty.
        p->kirliIslevAyarla([this] {
            return kuruldu() &&
                   (d_.degerler() != d_.ilkDegerler || d_.eklerDokunuldu || d_.kategori != d_.ilkKategori);
        });
    }

    // The title follows the lock reason, known once the event is loaded.
    QString pencereBasligi() const {
        if (d_.yeni())
            return QStringLiteral("Yeni Etkinlik");
        // While an existing event loads there is no lock reason, so the window opens with the edit
        // title, and yenile() corrects it once the controls exist.
        return kilit().isEmpty() ? QStringLiteral("Etkinliği Düzenle") : QStringLiteral("Etkinlik");
    }

    // Reads the permissions afresh on each call, so a changed permission counts at the very next
    // check and not only at the next opening.
    QString kilit() const {
        const TkYetki y = takvimYetkiProvider(oturum_).deger();
        return d_.kilitNedeni(y.create, y.edit);
    }
    // Wider than kilit(): besides a lock with a reason to show, it is true while the controls are
    // missing or a save runs. Handlers ask it at the moment of the input.
    bool salt() const { return !kuruldu() || !kilit().isEmpty() || (pencere_ && pencere_->mesgul()); }

    QCoro::Task<> kaydet();
    // A write of this form found in the pending file: read back; stored, it is reported and gone;
    // otherwise a new event's typed values come back and "Kaydet" sends them again under its id.
    QCoro::Task<> bekleyeniAl(std::shared_ptr<BekleyenYazmalar> dosya);

    EtkinlikFormuDurumu d_;

private:
    // The send of one body: a create, or the update of this event; the flow gives the request id.
    Kayit::Gonderim gonderimi(Json govde) const {
        TakvimIstemci *istemci = &takvimIstemciProvider(oturum_);
        const qint64 id = d_.id;
        const bool yeni = d_.yeni();
        // The body, id and kind are fixed here by value, so later typing cannot alter what is
        // sent. Each run copies the body before giving it away, which lets the flow run the same
        // sender again with the same content and the same id.
        return [istemci, govde = std::move(govde), id, yeni](QString kimlik) -> QCoro::Task<TkKayit> {
            Json g = govde;
            if (yeni)
                co_return co_await istemci->olustur(std::move(g), std::move(kimlik));
            co_return co_await istemci->guncelle(id, std::move(g), std::move(kimlik));
        };
    }
    // The text fields and the reminder rows again from the values (after a restored write).
    void alanlariDoldur() {
        if (!kuruldu())
            return;
        baslik_->setText(d_.baslik);
        // Needed because setText() does not emit textEdited; the description's counter follows by
        // itself through textChanged.
        baslikSayaci_->say(int(d_.baslik.size()));
        konum_->setText(d_.konum);
        aciklama_->setPlainText(d_.aciklama);
        ekleriKur();
        yenile();
    }

    void alanlariKaydet() {
        // The window and the controls can come in either order, so both places call this and the
        // call that finds both does the work. kayitli_ keeps each field from being registered
        // twice.
        if (!pencere_ || !kuruldu() || kayitli_)
            return;
        kayitli_ = true;
        for (const auto &[k, a] : alanlar_)
            pencere_->alanKaydet(k, a);
    }

    // A notice band over the form: grey for the lock, red for the form's error.
    QLabel *bant(QVBoxLayout *dikey, QRgb zemin, QRgb yazi) {
        auto *l = new QLabel(this);
        // Messages from the server can be shown here, so the text is never interpreted as markup.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 9px 12px; }")
                .arg(Tema::stilRengi(zemin), Tema::stilRengi(yazi)));
        l->hide();
        dikey->addWidget(l);
        return l;
    }
    // The key is the name under which the window later finds the field for an error, so it must
    // match the keys from dogrula() and tkHataAlani(). Fields added without this helper, such as
    // the place, cannot carry an error mark.
    DpxAlan *alan(QVBoxLayout *dikey, const QString &anahtar, const QString &etiket, bool zorunlu,
                  QWidget *girdi) {
        auto *a = new DpxAlan(etiket, zorunlu, girdi);
        alanlar_ << std::pair(anahtar, a);
        dikey->addWidget(a);
        return a;
    }
    QPushButton *dugme(std::function<void()> eylem) {
        auto *b = new QPushButton(this);
        // The lock is checked at the click and not when the button is made, so one check covers
        // missing permission and a running save for all buttons made here.
        QObject::connect(b, &QPushButton::clicked, this, [this, eylem = std::move(eylem)] {
            if (!salt())
                eylem();
        });
        return b;
    }
    QWidget *ikili(QWidget *a, QWidget *b) {
        auto *w = new QWidget(this);
        auto *h = dpxYatayDuzen(w);
        h->addWidget(a, 3);
        h->addWidget(b, 2);
        return w;
    }
    // For handlers of fields that can carry an error: the mark goes as soon as the user changes
    // the value, and the redraw follows.
    void temizle(const QString &anahtar) {
        if (pencere_)
            pencere_->alanHatasiKaldir(anahtar);
        yenile();
    }

    // The picker offers ten years around the earlier and the later of this year and the day given.
    void tarihSec(QDate gun, std::function<void(QDate)> sec) {
        QPointer<EtkinlikFormuGovdesi> ben(this);
        [](QPointer<EtkinlikFormuGovdesi> ben, QDate gun, std::function<void(QDate)> sec) -> QCoro::Task<> {
            const int buYil = QDate::currentDate().year();
            // Taking both years keeps the given day inside the range: in 2025, a day in 2031 gives
            // 1 January 2015 to 31 December 2041.
            const QDate enAz(std::min(buYil, gun.year()) - 10, 1, 1);
            const QDate enFazla(std::max(buYil, gun.year()) + 10, 12, 31);
            const std::optional<QDate> secilen = co_await dpxTarihSor(ben, gun, enAz, enFazla);
            // sec refers to the form, so it may only be called after the check that the form still
            // exists. A cancelled picker leaves the date untouched.
            if (!ben || !secilen)
                co_return;
            sec(*secilen);
            // Both marks go, since a new start date can move the end date too.
            ben->temizle(QStringLiteral("start"));
            ben->temizle(QStringLiteral("end"));
        }(ben, gun, std::move(sec));
    }
    // Turns the stored text into a time the picker can open on, whatever it holds: toInt() gives 0
    // for what is not a number, and the clamps bound the rest. "25:10" becomes 23:10, "9:75"
    // becomes 09:59 and an empty text 00:00.
    void saatSec(const QString &saat, std::function<void(QString)> sec) {
        const auto p = saat.split(QLatin1Char(':'));
        const QTime t(std::clamp(p.value(0).toInt(), 0, 23),
                      p.size() > 1 ? std::clamp(p[1].toInt(), 0, 59) : 0);
        QPointer<EtkinlikFormuGovdesi> ben(this);
        [](QPointer<EtkinlikFormuGovdesi> ben, QTime t, std::function<void(QString)> sec) -> QCoro::Task<> {
            const std::optional<QTime> secilen = co_await dpxSaatSor(ben, t, 5);
            if (!ben || !secilen)
                co_return;
            // Written back with leading zeros, such as "09:05", the same shape as the default
            // times.
            sec(secilen->toString(QStringLiteral("HH:mm")));
            ben->temizle(QStringLiteral("end"));
        }(ben, t, std::move(sec));
    }

    void ekEkle() {
        if (salt())
            return;
        // Checked before adding, so the twentieth row is still accepted and the twenty-first is
        // refused with a message.
        if (d_.ekler.size() >= kEnFazlaEkBildirim) {
            dpxBildirim(window(), QStringLiteral("En fazla 20 ek bildirim eklenebilir."), {.hata = true});
            return;
        }
        // The new row starts with the struct's defaults, the panel channel and 30 minutes.
        d_.ekler << TkEkSatir{};
        d_.eklerDokunuldu = true;
        ekleriKur();
    }

    // One row per extra reminder; a channel the form does not offer stays as it came, read-only.
    void ekleriKur() {
        // All rows are made anew instead of patched, because each row's handlers hold its index.
        // When row 1 of 0, 1, 2 is removed, the former row 2 becomes row 1, and its old handlers
        // would point past the end.
        dpxDuzeniBosalt(ekDuzeni_);
        if (d_.ekler.isEmpty()) {
            auto *l =
                new QLabel(QStringLiteral("Panel içi & masaüstü ana bildirim yukarıdaki erken hatırlatma "
                                          "ayarına göre oluşturulur. Buradan istersen ayrıca ek bildirim "
                                          "ekleyebilirsin."));
            l->setWordWrap(true);
            ekDuzeni_->addWidget(l);
        }
        for (int i = 0; i < d_.ekler.size(); ++i) {
            const TkEkSatir s = d_.ekler[i];
            auto *satir = new QWidget;
            auto *h = dpxYatayDuzen(satir);
            if (s.duzenlenebilir()) {
                h->addWidget(new DpxSecici<QString>(s.kanal, kKanallar, [this, i](const QString &k) {
                    degistir(i, [&](TkEkSatir &r) { r.kanal = k; });
                }));
            } else {
                auto *l = new QLabel(s.kanal.toUpper());
                l->setTextFormat(Qt::PlainText);
                h->addWidget(l);
            }
            // The row's own value goes along with the list, so an offset that is not among the
            // choices, say 45 minutes, can still be shown with a label.
            auto *dk = new DpxSecici<qint64>(
                s.dakika, tkSecenekEkle(kEkSecenekleri, s.dakika, tkHatirlatmaEtiketi(s.dakika)),
                [this, i](const qint64 &v) { degistir(i, [&](TkEkSatir &r) { r.dakika = v; }); });
            // A row with a channel the form does not offer cannot be changed, but its remove
            // button below keeps working.
            dk->setEnabled(s.duzenlenebilir());
            h->addWidget(dk, 1);
            auto *kaldir = new QPushButton(QStringLiteral("×"));
            kaldir->setToolTip(QStringLiteral("Kaldır"));
            QObject::connect(kaldir, &QPushButton::clicked, this, [this, i] {
                if (salt() || i >= d_.ekler.size())
                    return;
                d_.ekler.removeAt(i);
                d_.eklerDokunuldu = true;
                temizle(QStringLiteral("reminders"));
                // Comes last, since it replaces the row whose button is being handled.
                ekleriKur();
            });
            h->addWidget(kaldir);
            ekDuzeni_->addWidget(satir);
        }
    }
    // Changes the row in place without rebuilding, as the selector already shows the choice. The
    // index is checked again because the list may have become shorter than when the handler was
    // made.
    void degistir(int i, const std::function<void(TkEkSatir &)> &f) {
        if (salt() || i >= d_.ekler.size())
            return;
        f(d_.ekler[i]);
        d_.eklerDokunuldu = true;
    }

public:
    // Copies the state to the controls, never the other way round, and may be called at any time
    // and any number of times. The text fields' contents are left out on purpose of this pass:
    // only alanlariDoldur() rewrites them, so typing is not disturbed by a redraw.
    void yenile() {
        if (!kuruldu())
            return;
        if (pencere_)
            pencere_->baslikAyarla(pencereBasligi());
        const QString neden = kilit();
        kilit_->setText(neden);
        kilit_->setVisible(!neden.isEmpty());
        // While the write's outcome is open its line is the editor's band: the window holds the form,
        // so "Kaydet" sends again the very event the form shows. Found absent, a changed event may
        // go as a new one: the form takes input again.
        const bool acik = akis_ && akis_->asama() == YazmaAsamasi::belirsiz && !akis_->yoklukGoruldu();
        hataBandi_->setProperty(DpxFormDurumu::kBelirsizBant, acik);
        hataBandi_->setText(formHatasi_);
        hataBandi_->setVisible(!formHatasi_.isEmpty());
        // Called after the property, the text and the visibility are set, so that the band is
        // reported in its final condition.
        DpxFormDurumu::bantGosterildi(hataBandi_);
        for (KategoriDugmesi *c : cipler_) {
            const auto k = tkKategoriBul(c->anahtar());
            // The colour is looked up on each pass, because the company's own colours can arrive
            // after the chips were made.
            c->renkAyarla(k ? takvimKategoriRengi(*k, ozel_) : 0);
            c->setChecked(c->anahtar() == d_.kategori);
        }
        tumGun_->setDeger(d_.tumGun);
        bitisVar_->setDeger(d_.bitisVar);
        basGun_->setText(gunMetni(d_.baslangic));
        basSaat_->setText(d_.tumGun ? QStringLiteral("Tüm gün") : d_.baslangicSaati);
        bitGun_->setText(d_.bitis ? gunMetni(*d_.bitis) : QStringLiteral("Bitiş tarihi"));
        bitSaat_->setText(d_.tumGun ? QStringLiteral("Tüm gün") : d_.bitisSaati);
        bitGun_->setEnabled(d_.bitisVar);
        bitSaat_->setEnabled(d_.bitisVar && !d_.tumGun);
        // The options are set before the value, so that the current one is among them when it is
        // selected.
        sistem_->setOgeler(tkSecenekEkle(kSistemSecenekleri, d_.sistemDk, tkHatirlatmaEtiketi(d_.sistemDk)));
        sistem_->setDeger(d_.sistemDk);
        // A repetition key that the form does not know is shown under the key itself, so it stays
        // visible and is kept unless the user picks another.
        tekrar_->setOgeler(tkSecenekEkle(kTekrarlar, d_.tekrar, d_.tekrar));
        tekrar_->setDeger(d_.tekrar);
        const bool tekrarli = d_.tekrar != u"none";
        tekrarBitis_->setVisible(tekrarli);
        tekrarBitis_->setText(d_.tekrarBitis ? tkTarih(QDateTime(*d_.tekrarBitis, QTime(0, 0)))
                                             : QStringLiteral("Süresiz"));
        tekrarTemizle_->setVisible(tekrarli && d_.tekrarBitis);
        gorunurluk_->setOgeler(tkSecenekEkle(kGorunurlukler, d_.gorunurluk, d_.gorunurluk));
        gorunurluk_->setDeger(d_.gorunurluk);
        gorunurlukAlani_->setIpucu(d_.gorunurlukYardimi());
        // Only the text inputs are switched to read-only. The other controls stay enabled while
        // locked; their handlers check salt() and leave d_ as it was.
        const bool kilitli = salt();
        baslik_->setReadOnly(kilitli);
        konum_->setReadOnly(kilitli);
        aciklama_->setReadOnly(kilitli);
    }

    // The red band's text, kept apart from the label so that it survives redraws and can be set
    // before the controls exist. An empty text hides the band.
    QString formHatasi_;
    TkOzelRenkler ozel_;

private:
    Kapsayici &oturum_;
    TakvimAyarSaglayici::Izleme ayarIzleme_;
    QVBoxLayout *dis_ = nullptr;
    // Becomes null by itself when the card is deleted, so deleting it from either
    // durumKartiGoster() or kur() does not leave a dangling pointer behind.
    QPointer<DpxDurumKarti> kart_;
    bool kayitli_ = false;
    QPointer<DpxFormPenceresi> pencere_;
    // Collects the fields with their error keys while the controls are made, until
    // alanlariKaydet() can hand them to the window.
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    QList<KategoriDugmesi *> cipler_;
    SayacliEtiket *baslikSayaci_ = nullptr;
    SayacliEtiket *aciklamaSayaci_ = nullptr;
    DpxAlan *gorunurlukAlani_ = nullptr;
    QLabel *kilit_ = nullptr;
    QLabel *hataBandi_ = nullptr;
    QLineEdit *baslik_ = nullptr;
    DpxAlan *baslikAlani_ = nullptr;
    DpxOnayKutusu *tumGun_ = nullptr;
    DpxOnayKutusu *bitisVar_ = nullptr;
    QPushButton *basGun_ = nullptr;
    QPushButton *basSaat_ = nullptr;
    QPushButton *bitGun_ = nullptr;
    QPushButton *bitSaat_ = nullptr;
    DpxAlan *bitisSatiri_ = nullptr;
    DpxSecici<qint64> *sistem_ = nullptr;
    DpxSecici<QString> *tekrar_ = nullptr;
    QPushButton *tekrarBitis_ = nullptr;
    QPushButton *tekrarTemizle_ = nullptr;
    QLineEdit *konum_ = nullptr;
    QPlainTextEdit *aciklama_ = nullptr;
    DpxSecici<QString> *gorunurluk_ = nullptr;
    QWidget *ekKutusu_ = nullptr;
    QVBoxLayout *ekDuzeni_ = nullptr;
    QPushButton *ekDugmesi_ = nullptr;

public:
    // The create or update of this form: kept while the window is open, so an uncertain outcome
    // goes again only under its own id and only by the user's press.
    Kayit *akis_ = nullptr;
};

// Goes from cheap checks to the send: lock, local checks, body, question about an open earlier
// write, write, outcome. The window closes only when there was nothing to change or an event is
// known to be stored; on all other ways out the form stays open with what was typed.
QCoro::Task<> EtkinlikFormuGovdesi::kaydet() {
    // Presses are ignored while a save runs or the flow is still asking the server about an
    // earlier write, since the answer decides what may be sent next. akis_ is used without a null
    // check, so it must be set before a save can be requested.
    if (!pencere_ || pencere_->mesgul() || !kuruldu() || akis_->sorguluyor())
        co_return;
    QPointer<EtkinlikFormuGovdesi> ben(this);
    if (const QString neden = kilit(); !neden.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Kaydedilemez"), neden);
        co_return;
    }
    const QMap<QString, QString> hatalar = d_.dogrula();
    if (!hatalar.isEmpty()) {
        QList<std::pair<QString, QString>> liste;
        for (auto it = hatalar.begin(); it != hatalar.end(); ++it)
            liste << std::pair(it.key(), it.value());
        pencere_->alanHatalariAyarla(liste);
        formHatasi_ = QStringLiteral("Lütfen işaretli alanları düzeltin.");
        yenile();
        co_return;
    }
    const bool yeni = d_.yeni();
    // For an existing event the body holds just the changed keys, so an empty one means that
    // nothing changed.
    Json govde = yeni ? d_.yeniGovde(ozel_) : d_.degisenler(ozel_);
    const bool acikYazma = !akis_->yeniIslemeAcik();
    // With an earlier write still open, an empty body must not leave here: the form would close
    // and the unknown outcome would never be settled.
    if (!yeni && govde.empty() && !acikYazma) {
        dpxBildirim(window(), QStringLiteral("Değişiklik yapılmadı"));
        pencere_->bitir(false);
        co_return;
    }
    // An open outcome goes again only as it was; another body first has the earlier one read
    // back, which the user agrees to, so a stored event is never made a second time.
    if (acikYazma && akis_->govde() && *akis_->govde() != govde) {
        // Reached only when the body differs from the open one, for example after correcting the
        // title following a timeout. An unchanged body skips the question and is repeated as it
        // is.
        DpxOnayAyari ayar{
            .metin =
                yeni ? QStringLiteral("Önceki kaydın sonucu belirsiz: etkinlik takvimde oluşmuş olabilir. "
                                      "Değişikliklerle göndermeden önce sunucuya sorulur; oluşmuşsa yeni "
                                      "kayıt gönderilmez.")
                     : QStringLiteral(
                           "Önceki değişikliğin sonucu belirsiz. Yeni hâlini göndermeden önce "
                           "sunucuya sorulur; önceki değişiklik kaydedilmişse yenisi gönderilmez.")};
        const bool evet = co_await dpxOnay(this, QStringLiteral("Önceki kayıt sonuçlanmadı"),
                                           QStringLiteral("Kontrol et ve gönder"), std::move(ayar));
        if (!ben || !evet)
            co_return;
    }
    pencere_->alanHatalariAyarla({});
    formHatasi_.clear();
    yenile();
    TakvimYenile *sayac = &takvimYenileProvider(oturum_);
    const QString baslik = d_.baslik.trimmed();
    Kayit *akis = akis_;
    const Kayit::Gonderim gonderim = gonderimi(govde);
    // The body goes to the flow together with its sender, because it is needed again later:
    // govde() supplies it for the comparison above and for the read-back that looks for the event.
    Kaydet::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // An open outcome is not read back here: the form's band says so and "Kaydet" sends the same
    // event again under its id. The refusal too is drawn by the form, on its band.
    Kaydet::Ayar ayar{
        .akis = akis_, .hemenOku = false, .reddet = [](const QString &, const std::optional<TkHata> &) {
        }};
    QCoro::Task<Kaydet::Sonuc> kayit = Kaydet::kaydet(pencere_->durum(), std::move(yazma), std::move(ayar));
    const Kaydet::Sonuc s = co_await std::move(kayit);
    if (!ben || !pencere_ || s.gonderilmedi)
        co_return;
    const std::optional<TkHata> &hata = s.hata;
    // The uncertainty can be reported by the save's result or by the error itself; either is
    // enough, as treating it as a refusal would tell the user that nothing was stored.
    const bool belirsiz = s.belirsiz || (hata && hata->belirsiz());
    // The flow settled the earlier write before this one went: found stored, it is done, and what
    // the user changed since was not sent.
    const bool oncekiKayitli = s.sonuc && !s.durumHatasi.isEmpty();
    // The calendar is told to reload not only after success: an uncertain write may have been
    // stored, and a 404 means that the event shown there is gone.
    if (s.sonuc || belirsiz || (hata && hata->kod() == 404))
        sayac->artir();
    // Must be tested before the plain success below, because s.sonuc is set here too and the usual
    // message would claim that the latest changes were saved.
    if (oncekiKayitli) {
        dpxBildirim(window(),
                    yeni ? QStringLiteral("Önceki kayıt takvimde bulundu")
                         : QStringLiteral("Önceki değişiklik kaydedilmiş"),
                    {.alt = QStringLiteral(
                         "Son değişiklikler gönderilmedi; gerekirse etkinliği açıp yeniden düzenleyin."),
                     .hata = true});
        // True although the last edits did not go out: an event was stored, and the caller learns
        // that from this value.
        pencere_->bitir(true);
        co_return;
    }
    if (s.sonuc) {
        dpxBildirim(window(),
                    yeni ? QStringLiteral("Etkinlik oluşturuldu") : QStringLiteral("Etkinlik güncellendi"),
                    {.alt = baslik});
        pencere_->bitir(true);
        co_return;
    }
    // The open create read back absent: the change waited, and the next save sends it anew.
    const bool yok = s.durumHatasi == YazmaAkisiTemeli::kOncekiBulunamadi;
    // The order of the cases matters: an earlier write found absent can come together with an
    // uncertain outcome, and its own message has to win over the general one.
    const QString mesaj =
        yok ? QStringLiteral("Önceki kayıt takvimde bulunamadı; değişikliğiniz gönderilmedi. \"Kaydet\" "
                             "değişikliği yeni kayıt olarak gönderir.")
        : belirsiz
            ? QStringLiteral("Etkinlik kaydedilmiş olabilir. Takvimde kontrol edin; \"Kaydet\" aynı kaydı "
                             "aynı kimlikle yeniden gönderir, ikinci bir etkinlik oluşmaz.")
            : (hata ? hata->message() : ModulHatasi::kBeklenmeyen);
    formHatasi_ = mesaj;
    QList<std::pair<QString, QString>> alan;
    // A field is marked only for a definite 422 or 403 whose message names a field the form knows.
    // In the other cases the list stays empty, which clears earlier marks, and the band alone
    // carries the message.
    if (hata && !belirsiz && (hata->kod() == 422 || hata->kod() == 403))
        if (const QString k = tkHataAlani(hata->message()); !k.isEmpty())
            alan << std::pair(k, hata->message());
    pencere_->alanHatalariAyarla(alan);
    yenile();
    // Only an uncertain outcome is also told in a dialog; a plain refusal stays on the band and
    // the field.
    if (belirsiz)
        co_await dpxHata(
            this, yok ? QStringLiteral("Önceki kayıt bulunamadı") : QStringLiteral("Kayıt durumu belirsiz"),
            mesaj);
}

QCoro::Task<> EtkinlikFormuGovdesi::bekleyeniAl(std::shared_ptr<BekleyenYazmalar> dosya) {
    // Without a file, or with nothing pending under this form's key, the form stays as it was
    // opened. The sender is built from the restored body, not from the current fields, so a repeat
    // carries what was sent before.
    if (!dosya || !akis_->bekleyeniGeriYukle([this](const Json &g) { return gonderimi(g); }))
        co_return;
    QPointer<EtkinlikFormuGovdesi> ben(this);
    TakvimYenile *sayac = &takvimYenileProvider(oturum_);
    // Set before the question goes out. If the event itself is still loading, yenile() returns
    // early, and the text appears with the redraw at the end of kur().
    formHatasi_ = QStringLiteral("Önceki kaydın sonucu belirsiz kalmıştı; sunucudan kontrol ediliyor…");
    yenile();
    const YazmaSorgusu bulunan = co_await akis_->durumuSor();
    if (!ben)
        co_return;
    formHatasi_.clear();
    if (bulunan == YazmaSorgusu::tamamlandi) {
        sayac->artir();
        dpxBildirim(window(),
                    d_.yeni() ? QStringLiteral("Önceki etkinlik kaydedilmiş")
                              : QStringLiteral("Önceki değişiklik kaydedilmiş"),
                    {.alt = QStringLiteral("Sonucu belirsiz kalan kayıt takvimde bulundu.")});
        // The settled write is dropped from the flow, so the next save counts as a new one. The
        // window stays open.
        akis_->sifirla();
        yenile();
        co_return;
    }
    // For an existing event the fields are not refilled from the earlier body; only the band tells
    // how that change ended.
    if (!d_.yeni()) {
        if (bulunan == YazmaSorgusu::yok) {
            // The change never reached the event; the form shows the event as it is now.
            co_await akis_->birak();
            if (!ben)
                co_return;
            formHatasi_ =
                QStringLiteral("Önceki değişikliğiniz kaydedilmemiş; gerekiyorsa yeniden yapıp kaydedin.");
        } else {
            formHatasi_ =
                QStringLiteral("Önceki değişikliğin sonucu hâlâ belirsiz; \"Kaydet\" önce onu kontrol eder.");
        }
        yenile();
        co_return;
    }
    // A create that is not found, or could not be looked for: the typed event comes back and goes
    // again only under its own id, so the server makes it once.
    if (akis_->govde())
        d_.govdedenDoldur(*akis_->govde());
    formHatasi_ =
        QStringLiteral("Önceki kaydın sonucu belirsiz kaldı; \"Kaydet\" aynı kaydı aynı kimlikle yeniden "
                       "gönderir, ikinci bir etkinlik oluşmaz.");
    // Comes after formHatasi_ is set, because it ends in yenile(), which draws the band as well as
    // the restored values.
    alanlariDoldur();
}

} // namespace

// Opens the form in one of three ways: with an event given whole, with an id alone, or as a new
// event. A given event wins over an id. The result is true only when the window ended with a
// stored event.
QCoro::Task<bool> etkinlikFormuPenceresi(QWidget *baglam, Kapsayici &oturum, EtkinlikFormuAcilisi acilis) {
    EtkinlikFormuDurumu d;
    const QDate bugun = QDate::currentDate();
    bool yuklenecek = false;
    if (acilis.mevcut) {
        d.id = acilis.mevcut->id();
        d.detaydanDoldur(*acilis.mevcut, bugun);
    } else if (acilis.id > 0) {
        d.id = acilis.id;
        // Only the id is known, so the body reads the event itself and shows a status card until
        // then.
        yuklenecek = true;
    } else {
        d.yeniDoldur(bugun, acilis.tarih, acilis.bitis, acilis.saatVar, acilis.onDoldur);
    }
    // Taken out before d is moved into the body below, after which it may no longer be read.
    const bool yeni = d.yeni();
    const qint64 id = d.id;
    auto *govde = new EtkinlikFormuGovdesi(oturum, std::move(d), yuklenecek);
    auto *pencere = new DpxFormPenceresi({.baslik = govde->pencereBasligi(),
                                          .govde = govde,
                                          .enFazlaGenislik = 580,
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereAyarla(pencere);
    // The read-back of an open write, by the body it went with: an update is stored when the event
    // holds every key it sent; a create when the start day has an event of its title and start.
    TakvimIstemci *istemci = &takvimIstemciProvider(oturum);
    QPointer<EtkinlikFormuGovdesi> g(govde);
    Kayit::Sonuclandirma geriOku = [istemci, id, g](QString) -> QCoro::Task<std::optional<TkKayit>> {
        // Throws instead of returning nullopt, because nullopt says that the event is absent, and
        // without the body nothing of the kind was established.
        if (!g || !g->akis_->govde())
            throw std::runtime_error("no body to compare");
        // A copy, since the flow's own body may change or go away while the reads below are
        // waiting.
        const Json gonderilen = *g->akis_->govde();
        if (id > 0) {
            const TkEtkinlik e = co_await istemci->detay(id);
            if (tkGovdeUygulandi(gonderilen, e))
                co_return TkKayit{.veri = e.json()};
            co_return std::nullopt;
        }
        // A created event has no known id, so it is recognised by these four keys, and only those
        // that the body really held are compared.
        Json iz = Json::object();
        for (const char *k : {"title", "start_date", "start_time", "all_day"})
            if (gonderilen.contains(k))
                iz[k] = gonderilen[k];
        // The search covers the whole start day: for 5 March it runs from 5 March 00:00 to 6 March
        // 00:00. Without a readable date there is no day to search, and the result is "not found".
        const std::optional<QDateTime> gun = tkTarihOku(tkMetin(gonderilen.value("start_date", Json())));
        if (!gun)
            co_return std::nullopt;
        const QDateTime bas(gun->date(), QTime(0, 0));
        const QDateTime son(gun->date().addDays(1), QTime(0, 0));
        const QList<TkEtkinlik> liste = co_await istemci->etkinlikler(bas, son);
        for (const TkEtkinlik &e : liste)
            if (tkGovdeUygulandi(iz, e))
                co_return TkKayit{.veri = e.json()};
        co_return std::nullopt;
    };
    // Must be in place before the save signal is connected and before bekleyeniAl() runs, as both
    // use akis_ without checking it.
    govde->akis_ = new Kayit({}, std::move(geriOku), {.otomatikTekrar = 0, .olusturur = yeni}, govde);
    std::shared_ptr<BekleyenYazmalar> dosya = oturumunBekleyenYazmalari(oturum, QStringLiteral("takvim"));
    // Existing events each have their own key, such as "etkinlik:42", while all new ones share
    // "etkinlik:yeni". An unfinished create is therefore picked up by the next new-event form, and
    // an unfinished update only by the form of the same event.
    govde->akis_->bekleyenDosyasiAyarla(dosya, QStringLiteral("etkinlik:") +
                                                   (yeni ? QStringLiteral("yeni") : QString::number(id)));
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    // Not awaited, so the window opens at once while the server is still being asked. It runs up
    // to its first wait right here, so the notice is already set when the window appears.
    govde->bekleyeniAl(dosya);
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A window closed without a result gives an invalid QVariant, which counts as false, just like
    // closing with nothing changed.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
