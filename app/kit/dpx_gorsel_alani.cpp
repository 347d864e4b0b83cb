/*
 * Lets the user pick or drop image files, checks and reads them, and shows the held images as
 * thumbnails. A click reaches sec and a drop reaches dosyalariEkle directly; both queue batches
 * that isle filters and loads one after another. The result goes to the owner through the degisti
 * callback, and the area shows it only once the owner hands the list back through
 * gorselleriAyarla. Code that resumes after a wait or an owner's callback checks a QPointer first,
 * because the area may be gone by then.
 */
#include "dpx_gorsel_alani.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/duz_metin.h"
#include "app/core/is_havuzlari.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/onizleme.h"

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent>

#include <cmath>
#include <memory>

namespace tarvix {

// Used when the settings name no types, and also to word a refusal. Entries are lower case because
// uzanti lowers the suffix before the lookup.
const QStringList DpxGorselAlani::kUzantilar{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                             QStringLiteral("png"), QStringLiteral("webp"),
                                             QStringLiteral("gif")};

namespace {

constexpr QRgb kGriKenar = Tema::Palet::gri300;
constexpr QRgb kSolukMavi = Tema::Palet::mavi50;
constexpr QRgb kGriYazi = Tema::Palet::gri500;
constexpr QRgb kGriIkon = Tema::Palet::gri400;
constexpr int kRenkGecisiMs = 150;
constexpr int kAra = 8;

// Built on first use, since a QFont needs the application object to exist. The zone measures and
// paints with this same font, so the computed height fits the drawn text.
const QFont &ipucuYazisi() {
    static const QFont yazi = dpxYazi(11.2);
    return yazi;
}

// "8 MB": the limit in whole megabytes, as the texts name it.
QString mbMetni(qint64 bayt) {
    // Integer division: 8388608 bytes give "8 MB", and a limit between two whole megabytes is
    // named by the lower one.
    return QString::number(bayt / (1024 * 1024)) + QStringLiteral(" MB");
}

// At most one byte more than the limit is read: enough to tell that a file grew past it since
// its size was taken, without pulling a huge file into memory.
std::optional<QByteArray> dosyaOku(const QString &yol, qint64 enBuyuk) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray icerik = dosya.read(enBuyuk + 1);
    // An empty result alone could be an empty file or a failed read; the error state tells them
    // apart.
    if (dosya.error() != QFileDevice::NoError)
        return std::nullopt;
    return icerik;
}

} // namespace

// Shows a file dialog without blocking and returns the chosen paths, or an empty list when the
// user cancels. The types come by value, so the coroutine keeps its own copy, and ust is used only
// before the wait.
QCoro::Task<QStringList> dpxGorselDosyasiSec(QWidget *ust, bool coklu, QStringList uzantilar) {
    // Owned here, not by the window: the wait below must end even if the window goes first.
    auto diyalog = std::make_unique<QFileDialog>();
    diyalog->setWindowModality(Qt::ApplicationModal);
    diyalog->setFileMode(coklu ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    diyalog->setDirectory(dpxDosyaKlasoru());
    QStringList desenler;
    // Each type is listed in both cases for file systems that tell them apart: "jpg" gives "*.jpg
    // *.JPG".
    for (const QString &u : uzantilar)
        desenler << QStringLiteral("*.") + u << QStringLiteral("*.") + u.toUpper();
    diyalog->setNameFilter(QStringLiteral("Görseller (%1)").arg(desenler.join(QLatin1Char(' '))));
    if (ust && ust->window())
        diyalog->move(ust->window()->geometry().center() - diyalog->rect().center());
    diyalog->show();
    co_await qCoro(diyalog.get(), &QDialog::finished);
    if (diyalog->result() != QDialog::Accepted)
        co_return QStringList();
    const QStringList secilen = diyalog->selectedFiles();
    if (!secilen.isEmpty())
        dpxDosyaKlasorunuHatirla(secilen.constFirst());
    co_return secilen;
}

namespace {

// The thumbnails in a row that wraps, 8 px apart both ways. Each thumbnail widget is a little
// larger than its square (room for the remove button above and to the right), and that room
// lies in the gap.
class OnizlemeAkisi : public QWidget {
public:
    using QWidget::QWidget;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(genislik, false); }
    QSize sizeHint() const override { return {Onizleme::kKare + Onizleme::kTasma, heightForWidth(width())}; }
    // The minimum height is 0, so the row never forces its parent taller by itself; the real
    // height comes from heightForWidth.
    QSize minimumSizeHint() const override { return {Onizleme::kKare + Onizleme::kTasma, 0}; }

    // Needed after thumbnails are added, removed or reordered, because such a change alone brings
    // no resize event.
    void yenile() {
        yerlestir(width(), true);
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        yerlestir(width(), true);
    }

private:
    // Measures and places with the same loop, so the height reported to the layout can't drift
    // from the actual positions. With tasi false nothing moves, which lets heightForWidth ask
    // about any width.
    int yerlestir(int genislik, bool tasi) const {
        QList<Onizleme *> liste = findChildren<Onizleme *>(Qt::FindDirectChildrenOnly);
        // isHidden is true only for a thumbnail hidden itself, not for one whose parent is hidden,
        // so measuring also works before the area is shown.
        liste.removeIf([](const Onizleme *o) { return o->isHidden(); });
        if (liste.isEmpty())
            return 0;
        int x = 0;
        int satir = 0;
        for (Onizleme *o : liste) {
            // The test on x keeps the first thumbnail of a row in place even when the width is too
            // small for one; otherwise a narrow area would start with an empty row.
            if (x > 0 && x + Onizleme::kKare + Onizleme::kTasma > genislik) {
                x = 0;
                ++satir;
            }
            if (tasi)
                o->move(x, satir * (Onizleme::kKare + kAra));
            x += Onizleme::kKare + kAra;
        }
        // satir is the index of the last row. With two rows it is 1, which gives the overhang
        // once, two squares and one gap.
        return Onizleme::kTasma + (satir + 1) * Onizleme::kKare + satir * kAra;
    }
};

} // namespace

// The zone itself: draws in the area's colours, opens the dialog on a click and takes drops.
class BirakmaBolgesi : public QWidget {
public:
    explicit BirakmaBolgesi(DpxGorselAlani *alan) : QWidget(alan), alan_(alan) {
        setObjectName(QStringLiteral("birakmaBolgesi"));
        setAcceptDrops(true);
    }

    bool hasHeightForWidth() const override { return true; }
    // The fixed part is 2 * 18 + 22 + 6 = 64 px, and the wrapped hint adds its height: 13.2 px of
    // text gives 77.2, rounded up to 78. The floor of 40 keeps the text rectangle positive at tiny
    // widths, and 1e6 leaves its height practically unbounded.
    int heightForWidth(int genislik) const override {
        const qreal metin = QFontMetricsF(ipucuYazisi())
                                .boundingRect(QRectF(0, 0, std::max(40, genislik - 2 * kYatay), 1e6),
                                              Qt::AlignHCenter | Qt::TextWordWrap, alan_->ipucuMetni())
                                .height();
        return static_cast<int>(std::ceil(2 * kDikey + kIkon + 6 + metin));
    }
    QSize sizeHint() const override { return {320, heightForWidth(320)}; }
    QSize minimumSizeHint() const override { return {120, heightForWidth(120)}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(alan_->kenarRengi(), 2));
        ressam.setBrush(alan_->zeminRengi());
        // The pen is 2 px wide and centred on the outline, so the inset of 1 px keeps the whole
        // border inside the widget.
        ressam.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 11, 11);
        const bool surukleniyor = alan_->suruklemeUstunde();
        // Height of the icon and hint together; if the layout gives the zone more than it needs,
        // the block is centred in it.
        const qreal yukseklik = heightForWidth(width()) - 2 * kDikey;
        const qreal ust = (height() - yukseklik) / 2;
        ikonCiz(ressam, QRectF(0, ust, width(), kIkon), Ikon{0xF0EE, IkonStili::Dolu}, kIkon,
                QColor(surukleniyor ? Tema::birincil : kGriIkon));
        ressam.setFont(ipucuYazisi());
        ressam.setPen(QColor(kGriYazi));
        ressam.drawText(QRectF(kYatay, ust + kIkon + 6, width() - 2 * kYatay, yukseklik - kIkon - 6),
                        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, alan_->ipucuMetni());
    }
    void mousePressEvent(QMouseEvent *olay) override {
        // Only a left press on an enabled area can start a click. The disabled state is read again
        // on release, as it may change while the button is down.
        basili_ = olay->button() == Qt::LeftButton && !alan_->devreDisi();
        olay->accept();
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // Letting go outside the zone cancels the click.
        const bool tiklandi =
            basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
        basili_ = false;
        olay->accept();
        if (tiklandi && !alan_->devreDisi())
            alan_->sec();
    }
    void dragEnterEvent(QDragEnterEvent *olay) override {
        // A drag without a single local file, such as a web link or plain text, is refused here,
        // so the zone never lights up for it.
        if (alan_->devreDisi() || yerelDosyalar(olay->mimeData()).isEmpty()) {
            olay->ignore();
            return;
        }
        olay->acceptProposedAction();
        alan_->suruklemeAyarla(true);
    }
    void dragMoveEvent(QDragMoveEvent *olay) override {
        if (alan_->devreDisi())
            olay->ignore();
        else
            olay->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent *olay) override {
        alan_->suruklemeAyarla(false);
        QWidget::dragLeaveEvent(olay);
    }
    void dropEvent(QDropEvent *olay) override {
        // Qt sends no leave event after a drop, so the highlight has to be taken away here, before
        // any early return.
        alan_->suruklemeAyarla(false);
        const QStringList yollar = yerelDosyalar(olay->mimeData());
        if (alan_->devreDisi() || yollar.isEmpty()) {
            olay->ignore();
            return;
        }
        olay->acceptProposedAction();
        QList<DpxGorselAlani::Dosya> dosyalar;
        for (const QString &yol : yollar)
            dosyalar.append({yol, std::nullopt, std::nullopt});
        alan_->dosyalariEkle(std::move(dosyalar));
    }

private:
    static constexpr int kDikey = 18;
    static constexpr int kYatay = 12;
    static constexpr int kIkon = 22;

    static QStringList yerelDosyalar(const QMimeData *veri) {
        QStringList yollar;
        if (!veri || !veri->hasUrls())
            return yollar;
        for (const QUrl &adres : veri->urls()) {
            // Remote addresses are skipped, so a mixed drop still yields its local files.
            if (adres.isLocalFile())
                yollar << adres.toLocalFile();
        }
        return yollar;
    }

    DpxGorselAlani *alan_;
    bool basili_ = false;
};

DpxGorselAlani::DpxGorselAlani(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), renkGecisi_(new QVariantAnimation(this)) {
    dpxGirdiTuruIsaretle(this);
    // A limit of 0 or less becomes 1. Code below treats 1 as the single-image mode, where a new
    // image replaces the old one.
    ayar_.enFazla = std::max(1, ayar_.enFazla);
    auto *dizi = dpxDikeyDuzen(this, 0);
    bolge_ = new BirakmaBolgesi(this);
    dizi->addWidget(bolge_);
    // The squares stand 8 px under the zone; the thumbnails' widgets reach a little higher.
    dizi->addSpacing(kAra - Onizleme::kTasma);
    akis_ = new OnizlemeAkisi(this);
    akis_->setObjectName(QStringLiteral("onizlemeler"));
    dizi->addWidget(akis_);
    sayac_ = new QLabel(this);
    sayac_->setObjectName(QStringLiteral("sayac"));
    sayac_->setFont(dpxYazi(11.2));
    sayac_->setStyleSheet(QStringLiteral("color: %1; background: transparent; padding-top: 6px;")
                              .arg(Tema::stilRengi(Tema::Palet::gri400)));
    dizi->addWidget(sayac_);

    renkGecisi_->setDuration(kRenkGecisiMs);
    renkGecisi_->setStartValue(0.0);
    renkGecisi_->setEndValue(1.0);
    // The start colours are fixed by renkleriGuncelle, but the targets are worked out at every
    // step from the current state, so an image list that changes during a fade is followed.
    connect(renkGecisi_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        const bool surukleniyor = surukleniyor_;
        const QColor kenarHedef(surukleniyor || !ayar_.gorseller.isEmpty() ? Tema::birincil : kGriKenar);
        const QColor zeminHedef(surukleniyor ? kSolukMavi : Tema::Palet::beyaz);
        kenar_ = renkKarisimi(kenarBaslangic_, kenarHedef, d.toReal());
        zemin_ = renkKarisimi(zeminBaslangic_, zeminHedef, d.toReal());
        bolge_->update();
    });
    // Must come after the zone exists, since it repaints it, and gives both colours a valid value
    // before the first paint.
    renkleriGuncelle(true);
    onizlemeleriKur();
    devreDisiAyarla(ayar_.devreDisi);
}

DpxGorselAlani::~DpxGorselAlani() = default;

// Replaces the held images without calling degisti, so an owner can call it from inside that
// callback without a loop.
void DpxGorselAlani::gorselleriAyarla(YuklenecekGorseller gorseller) {
    ayar_.gorseller = std::move(gorseller);
    onizlemeleriKur();
    renkleriGuncelle(false);
}

void DpxGorselAlani::devreDisiAyarla(bool devreDisi) {
    ayar_.devreDisi = devreDisi;
    bolge_->setCursor(devreDisi ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (devreDisi)
        suruklemeAyarla(false);
    // The thumbnails' remove callbacks depend on the disabled state, so they are handed out again.
    onizlemeleriKur();
}

void DpxGorselAlani::dosyaSeciciAyarla(DosyaSecici secici) {
    secici_ = std::move(secici);
}

// The types in the settings must be lower case: isle looks up a lowered suffix with a
// case-sensitive match, so an entry "PNG" would match no file.
const QStringList &DpxGorselAlani::uzantilar() const {
    return ayar_.uzantilar.isEmpty() ? kUzantilar : ayar_.uzantilar;
}

QString DpxGorselAlani::ipucuMetni() const {
    if (surukleniyor_)
        return QStringLiteral("Bırakın");
    // The types as the texts name them: "JPG, PNG, WEBP" ("jpeg" is JPG's other name).
    QStringList turler;
    // The default list reads "JPG, PNG, WEBP, GIF". "jpeg" is left out only beside "jpg"; a list
    // of "jpeg" and "png" reads "JPEG, PNG".
    for (const QString &u : uzantilar())
        if (u != u"jpeg" || !uzantilar().contains(QStringLiteral("jpg")))
            turler << u.toUpper();
    const QString tur = turler.join(QStringLiteral(", "));
    if (ayar_.enFazla <= 1)
        return QStringLiteral("Tıkla veya sürükle bırak — %1 (maks. %2)")
            .arg(tur, mbMetni(ayar_.enBuyukBoyut));
    return QStringLiteral("Tıkla veya sürükle bırak — %1 (maks. %2 / görsel, en fazla %3 görsel)")
        .arg(tur, mbMetni(ayar_.enBuyukBoyut))
        .arg(ayar_.enFazla);
}

// With 2 of 5 images this gives "2 / 5 görsel · ilk görsel kapak olur". It is empty in
// single-image mode or with no images, and onizlemeleriKur then hides the label.
QString DpxGorselAlani::sayacMetni() const {
    if (ayar_.enFazla <= 1 || ayar_.gorseller.isEmpty())
        return {};
    return QStringLiteral("%1 / %2 görsel · ilk görsel kapak olur")
        .arg(ayar_.gorseller.size())
        .arg(ayar_.enFazla);
}

QList<Onizleme *> DpxGorselAlani::onizlemeler() const {
    QList<Onizleme *> liste = akis_->findChildren<Onizleme *>(Qt::FindDirectChildrenOnly);
    liste.removeIf([](const Onizleme *o) { return o->isHidden(); }); // removed, awaiting deletion
    return liste;
}

QString DpxGorselAlani::dosyaAdi(const QString &yol) {
    // Either separator: paths come from this system and, in dropped lists, from Windows ones.
    const qsizetype kesme = std::max(yol.lastIndexOf(QLatin1Char('/')), yol.lastIndexOf(QLatin1Char('\\')));
    // Without a separator both searches give -1 and the whole path is the name; "C:\resim\a.png"
    // gives "a.png".
    return kesme < 0 ? yol : yol.mid(kesme + 1);
}

QString DpxGorselAlani::uzanti(const QString &ad) {
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "foto.yaz.JPG" gives "jpg". A name without a dot gives an empty
    // suffix, which isle refuses as not an image.
    return nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
}

void DpxGorselAlani::suruklemeAyarla(bool surukleniyor) {
    // Without this check a repeated call would restart the fade.
    if (surukleniyor_ == surukleniyor)
        return;
    surukleniyor_ = surukleniyor;
    // The hint changes with the drag state and may wrap to another number of lines, so the layout
    // must ask for the height again.
    bolge_->updateGeometry();
    renkleriGuncelle(false);
}

void DpxGorselAlani::renkleriGuncelle(bool anlik) {
    // A fade starts from the colour shown now, so one that interrupts another goes on without a
    // jump. Before the first call the colours are invalid and the resting ones are used.
    kenarBaslangic_ = kenar_.isValid() ? kenar_ : QColor(kGriKenar);
    zeminBaslangic_ = zemin_.isValid() ? zemin_ : QColor(Tema::Palet::beyaz);
    renkGecisi_->stop();
    if (anlik) {
        renkGecisi_->setCurrentTime(kRenkGecisiMs);
        // The final colours are set outright, so they hold whether or not the jump in time made
        // the animation report a step.
        kenar_ = QColor(surukleniyor_ || !ayar_.gorseller.isEmpty() ? Tema::birincil : kGriKenar);
        zemin_ = QColor(surukleniyor_ ? kSolukMavi : Tema::Palet::beyaz);
        bolge_->update();
        return;
    }
    renkGecisi_->start();
}

// Brings the thumbnails in line with the held list: it reuses those that match, creates the
// missing ones, retires the rest, then redoes order, layout and counter.
void DpxGorselAlani::onizlemeleriKur() {
    // Thumbnails of images still held are kept: their pictures are already decoded.
    QList<Onizleme *> eskiler = onizlemeler();
    const YuklenecekGorseller &liste = ayar_.gorseller;
    QList<Onizleme *> yeniler;
    for (int i = 0; i < liste.size(); ++i) {
        const YuklenecekGorsel &g = liste[i];
        std::function<void()> kaldir;
        if (!ayar_.devreDisi) {
            // The index stays right because each change of the list comes through here and gives
            // every thumbnail a new callback. It reports a shortened copy and leaves the held list
            // to the owner.
            kaldir = [this, i] {
                YuklenecekGorseller kalan = ayar_.gorseller;
                if (i < kalan.size())
                    kalan.removeAt(i);
                // The callback is copied and nothing of this area is touched after the call,
                // because the owner may refill or destroy the area inside it.
                if (const Degisti bildir = ayar_.degisti)
                    bildir(kalan);
            };
        }
        const bool kapak = ayar_.enFazla > 1 && i == 0;
        Onizleme *o = nullptr;
        for (Onizleme *e : eskiler) {
            // Compares the buffer's address, not its bytes. Copies of a QByteArray share their
            // buffer, so an image handed back by the owner matches cheaply, while the same file
            // read twice counts as two images.
            if (e->gorsel().ad == g.ad && e->gorsel().icerik.constData() == g.icerik.constData()) {
                o = e;
                break;
            }
        }
        if (o) {
            // Taken out of the candidates, so that two equal entries in the list never claim the
            // same thumbnail.
            eskiler.removeOne(o);
            o->ayarla(kapak, std::move(kaldir));
        } else {
            o = new Onizleme(g, kapak, std::move(kaldir), akis_);
        }
        yeniler << o;
    }
    // Later, not now: the thumbnail whose remove button led here is still handling its click.
    for (Onizleme *o : std::as_const(eskiler)) {
        // Hiding takes effect at once: the layout and onizlemeler skip hidden thumbnails, so one
        // awaiting deletion takes no place and is never reused.
        o->hide();
        o->deleteLater();
    }
    // Thumbnails are laid out in the order of the parent's children: raising each in turn puts
    // them in list order.
    for (Onizleme *o : std::as_const(yeniler)) {
        o->raise();
        o->show();
    }
    // Has to follow the hiding, raising and showing above, since it places the visible children in
    // their current order. The cast holds because the constructor creates akis_ as this type.
    static_cast<OnizlemeAkisi *>(akis_)->yenile();
    akis_->setVisible(!liste.isEmpty());
    sayac_->setText(sayacMetni());
    sayac_->setVisible(!sayac_->text().isEmpty());
}

// Checks and loads one batch, returning the new list, the refusals in words and the number added.
// It works on copies of the settings and uses no state of the area, so the area may be destroyed
// during a read. The cheap checks come first, so a file refused for its type, size or the count is
// never opened.
QCoro::Task<DpxGorselAlani::Sonuc> DpxGorselAlani::isle(YuklenecekGorseller elde, int enFazla, qint64 enBuyuk,
                                                        QStringList uzantilar, QList<Dosya> dosyalar) {
    const QString buyuk = QStringLiteral(": ") + mbMetni(enBuyuk) + QStringLiteral(" üstü");
    Sonuc s;
    // In single-image mode the list starts empty, so the new image replaces the held one, and a
    // second valid file in the batch is refused.
    if (enFazla > 1)
        s.liste = std::move(elde);
    for (const Dosya &d : dosyalar) {
        const QString ad = dosyaAdi(d.yol);
        // A refusal names the file as the lists draw it, never turned round by its direction marks.
        const QString gorunen = gorunenAd(ad);
        if (!uzantilar.contains(uzanti(ad))) {
            s.retler << gorunen + (kUzantilar.contains(uzanti(ad)) ? QStringLiteral(": bu tür alınmıyor")
                                                                   : QStringLiteral(": görsel değil"));
            continue;
        }
        // A missing file has size 0 here, passes this check and is refused as unreadable at the
        // read below. A file of exactly the limit is accepted.
        const qint64 boyut = d.boyut ? *d.boyut : QFileInfo(d.yol).size();
        if (boyut > enBuyuk) {
            s.retler << gorunen + buyuk;
            continue;
        }
        // Counts only images really taken: with a limit of 3 and 2 held, the first good file fits
        // and the next is refused, but an unreadable file uses up no place.
        if (s.liste.size() >= enFazla) {
            s.retler << gorunen + QStringLiteral(": en fazla %1 görsel").arg(enFazla);
            continue;
        }
        std::optional<QByteArray> icerik = d.icerik;
        // The read runs on the background pool, so a slow disk doesn't freeze the window; contents
        // handed in with the file skip it.
        if (!icerik)
            icerik = co_await QtConcurrent::run(arkaPlanHavuzu(), dosyaOku, d.yol, enBuyuk);
        if (!icerik) {
            s.retler << gorunen + QStringLiteral(": okunamadı");
            continue;
        }
        // Checks the real contents, since the size above may be out of date or come from the
        // caller.
        if (icerik->size() > enBuyuk) {
            s.retler << gorunen + buyuk;
            continue;
        }
        s.liste.append({ad, *icerik});
        ++s.eklenen;
    }
    co_return s;
}

QCoro::Task<> DpxGorselAlani::dosyalariEkle(QList<Dosya> dosyalar) {
    // Batches run strictly one at a time, because each builds on the list the one before reported.
    // The owner should therefore hand that list back within degisti; otherwise the next batch
    // starts from the old one.
    bekleyen_.append(std::move(dosyalar));
    if (isleniyor_)
        co_return; // the batch under way takes this one next
    isleniyor_ = true;
    QPointer<DpxGorselAlani> ben(this);
    while (!ben->bekleyen_.isEmpty()) {
        const QList<Dosya> parti = ben->bekleyen_.takeFirst();
        Sonuc s = co_await isle(ben->ayar_.gorseller, ben->ayar_.enFazla, ben->ayar_.enBuyukBoyut,
                                ben->uzantilar(), parti);
        if (!ben)
            co_return;
        // A batch that adds nothing leaves the held images as they are: refusing a wrong file
        // must not cost the user the picture already chosen.
        if (s.eklenen == 0)
            s.liste = ben->ayar_.gorseller;
        // Taken before the callback, which may destroy the area; the refusals can still be shown
        // on its window.
        const QPointer<QWidget> pencere = ben->window();
        if (const Degisti bildir = ben->ayar_.degisti)
            bildir(s.liste);
        if (!s.retler.isEmpty() && pencere) {
            // The title counts every refusal but the text holds the first three: five refused
            // files read "5 dosya eklenmedi" with three reasons.
            dpxBildirim(pencere, QStringLiteral("%1 dosya eklenmedi").arg(s.retler.size()),
                        {s.retler.mid(0, 3).join(QStringLiteral(" · ")), true});
        }
        if (!ben)
            co_return;
    }
    // Nothing waits between the loop's last test and this line, so no batch can be queued in
    // between and left behind.
    ben->isleniyor_ = false;
}

QCoro::Task<> DpxGorselAlani::sec() {
    if (ayar_.devreDisi)
        co_return;
    QPointer<DpxGorselAlani> ben(this);
    // The dialog offers the types this area takes.
    const DosyaSecici secici =
        secici_ ? secici_ : DosyaSecici([turler = uzantilar()](QWidget *ust, bool coklu) {
            return dpxGorselDosyasiSec(ust, coklu, turler);
        });
    const QStringList yollar = co_await secici(this, ayar_.enFazla > 1);
    // The area may have been destroyed or disabled while the dialog was open; a cancelled dialog
    // gives an empty list.
    if (!ben || yollar.isEmpty() || ben->ayar_.devreDisi)
        co_return;
    QList<Dosya> dosyalar;
    for (const QString &yol : yollar)
        dosyalar.append({yol, std::nullopt, std::nullopt});
    co_await ben->dosyalariEkle(std::move(dosyalar));
}

} // namespace tarvix
