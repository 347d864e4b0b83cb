/*
 * Draws and runs the form that uploads a declaration with its file or edits a stored one. The drop
 * area hands a path to the form, which checks it and sends the name, size and error state back to
 * be drawn. Changes to the type or period feed a suggested title, and errors are kept in a list
 * that is redrawn as a whole. Saving validates, sends under an id bound to the content, and then
 * closes the window or shows the refusal. The bottom function wraps the form in a window and waits
 * for its result.
 */
#include "app/core/tema.h"
#include "app/core/duz_metin.h"
#include "app/kit/dpx_kirilan_etiket.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/muhasebe/beyanname/bm_pencereler.h"
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

// Null until pencereAyarla has run and again once the window is gone, so callers test pencere_
// first. The cast holds because pencereAyarla stores a DpxPencere.
DpxPencere *MhBeyannameFormu::pencere() const {
    return static_cast<DpxPencere *>(pencere_.data());
}

void MhBeyannameFormu::pencereAyarla(DpxPencere *p) {
    pencere_ = p;
}

// Holds no file of its own: a drop goes out through secildi, a click through tiklandi, and the
// owner answers with goster, which sets what is drawn. Both callbacks may be left unset.
MhBirakmaAlani::MhBirakmaAlani(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("mhBirakmaAlani"));
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(96);
    auto *d = dpxDikeyDuzen(this, -1, {16, 14, 16, 14});
    // The chosen file's name breaks where it must: a long one stays inside the area.
    ust_ = new DpxKirilanEtiket;
    alt_ = new QLabel;
    for (QLabel *l : {ust_, alt_}) {
        // A file name can contain markup characters; as plain text they are shown as they are.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        d->addWidget(l);
    }
    QFont f = ust_->font();
    f.setBold(true);
    ust_->setFont(f);
    alt_->setStyleSheet(QStringLiteral("color:%1").arg(Tema::stilRengi(Tema::Palet::gri500)));
    yaz();
}

// An empty ad brings back the prompt. The error flag changes just the border; its message is drawn
// by the form in a label of its own.
void MhBirakmaAlani::goster(const QString &ad, qint64 boyut, bool hata) {
    ad_ = ad;
    boyut_ = boyut;
    hata_ = hata;
    yaz();
}

// Called after each change of the name or drag state. The drag prompt appears just while no file
// is named; with one, its name stays and the colours alone show the drag.
void MhBirakmaAlani::yaz() {
    if (ad_.isEmpty()) {
        ust_->setText(suruklenen_ ? QStringLiteral("Bırakın")
                                  : QStringLiteral("Tıklayın ya da beyanname dosyasını buraya sürükleyin"));
        alt_->setText(QStringLiteral("PDF, JPG, PNG, WEBP · en fazla 10 MB"));
    } else {
        ust_->setText(gorunenAd(ad_));
        // Rounded to whole KB: 1536 bytes / 1024.0 = 1.5, shown as 2 KB.
        alt_->setText(QStringLiteral("%1 KB · değiştirmek için tıklayın").arg(qRound64(boyut_ / 1024.0)));
    }
    update();
}

void MhBirakmaAlani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An error outranks a drag for the border, so it stays red while a new file is held over it;
    // the background still turns blue.
    const QColor kenar = hata_         ? QColor(Tema::Palet::kirmizi600)
                         : suruklenen_ ? QColor(Tema::Palet::mavi600)
                                       : QColor(Tema::Palet::gri300);
    const QColor zemin = suruklenen_ ? QColor(Tema::Palet::mavi50) : QColor(Tema::Palet::gri50);
    p.setPen(QPen(kenar, 2, Qt::DashLine));
    p.setBrush(zemin);
    // The pen is 2 wide and centred on the path, so an inset of 1 keeps its outer half from being
    // cut off at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}

// While locked the drag is not accepted, so the area keeps its normal look and a send's file can't
// be swapped.
void MhBirakmaAlani::dragEnterEvent(QDragEnterEvent *olay) {
    if (kilitli_ || !olay->mimeData()->hasUrls())
        return;
    olay->acceptProposedAction();
    suruklenen_ = true;
    yaz();
}

void MhBirakmaAlani::dragLeaveEvent(QDragLeaveEvent *) {
    suruklenen_ = false;
    yaz();
}

void MhBirakmaAlani::dropEvent(QDropEvent *olay) {
    // Qt sends no leave event after a drop, so the drag look has to be reset here, before the
    // returns below.
    suruklenen_ = false;
    yaz();
    // Tested again because a send may have locked the area after the drag had entered.
    if (kilitli_)
        return;
    const QList<QUrl> l = olay->mimeData()->urls();
    // Only the first dropped item counts.
    if (l.isEmpty() || !l.first().isLocalFile())
        return;
    olay->acceptProposedAction();
    const QString yol = l.first().toLocalFile();
    if (secildi)
        secildi(yol, QFileInfo(yol).fileName());
}

// Acts on release inside the area, so a press that is dragged out before letting go does nothing.
void MhBirakmaAlani::mouseReleaseEvent(QMouseEvent *olay) {
    if (!kilitli_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) &&
        tiklandi)
        tiklandi();
}

namespace {

// Two fields side by side in columns of equal width.
QGridLayout *ikiSutun(QWidget *sol, QWidget *sag) {
    auto *iki = new QGridLayout;
    iki->setHorizontalSpacing(12);
    iki->addWidget(sol, 0, 0);
    iki->addWidget(sag, 0, 1);
    iki->setColumnStretch(0, 1);
    iki->setColumnStretch(1, 1);
    return iki;
}

QComboBox *secici(int genislik = 0) {
    auto *c = new QComboBox;
    if (genislik > 0)
        c->setFixedWidth(genislik);
    return c;
}

// The first entry of each box is added without data, so it reads as nullopt: the month box gives
// nullopt for its first entry and 3 for the third month after it.
template <class T> std::optional<T> secilen(QComboBox *c) {
    const QVariant v = c->currentData();
    if (!v.isValid())
        return std::nullopt;
    return v.value<T>();
}

// Signals are blocked so that showing a value doesn't call turSec or donemSec again. findData
// gives -1 for a value the box lacks, and max turns that into entry 0, the placeholder.
template <class T> void secimiGoster(QComboBox *c, const std::optional<T> &deger) {
    const QSignalBlocker engel(c);
    c->setCurrentIndex(deger ? std::max(0, c->findData(QVariant::fromValue(*deger))) : 0);
}

// The upload of the bytes read once when "Yükle" was pressed.
QCoro::Task<QString> yukleBaytlarla(RpTasiyici t, MhYukleme y, QByteArray bayt, QString kimlik) {
    HttpGovde govde = MuhasebeIstemci::yuklemeFormu(y, std::move(bayt));
    const Json zarf = co_await t.yaz(QStringLiteral("/muhasebe/beyannameler"), std::move(govde),
                                     std::move(kimlik), MuhasebeIstemci::kYuklemeSuresi);
    co_return MuhasebeIstemci::mesaj(zarf, QStringLiteral("Beyanname yüklendi."));
}

// Reduces the update's result to its message, so that both kinds of save give FormKaydi the same
// QString. The client is borrowed and must outlive the wait.
QCoro::Task<QString> guncellemeMesaji(MuhasebeIstemci *c, qint64 id, Json govde, QString kimlik) {
    const MhIslemSonucu s = co_await c->guncelle(id, std::move(govde), std::move(kimlik));
    co_return s.mesaj;
}

using BeyannameKaydi = FormKaydi<QString, RpHata>;

} // namespace

// Whether kayit is set fixes the mode for the form's whole life: without it the drop area is built
// and a period suggested from bugun, with it the fields start from the record and there is no file
// part. An empty turler falls back to the built-in names.
MhBeyannameFormu::MhBeyannameFormu(Kapsayici &oturum, std::optional<MhBeyanname> kayit, MhEtiketler turler,
                                   const QDate &bugun, QWidget *ust)
    : QWidget(ust), oturum_(oturum), k_(std::move(kayit)), turler_(turler.isEmpty() ? mhTurAdlari() : turler),
      bugun_(bugun), kimlik_(mhIstekKimligi) {
    setObjectName(QStringLiteral("mhBeyannameFormu"));
    durum_ = new DpxFormDurumu(this);
    // The send's busy state locks the drop area and keeps the window open.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        if (alan_)
            alan_->kilitle(mesgul);
        if (pencere_)
            pencere()->mesgulAyarla(mesgul);
    });
    auto *d = dpxDikeyDuzen(this, 12);
    if (!k_) {
        yil_ = mhVarsayilanYil(bugun);
        ay_ = mhVarsayilanAy(bugun);
        alan_ = new MhBirakmaAlani;
        alan_->secildi = [this](const QString &yol, const QString &ad) {
            dosyaAyarla(yol, ad);
        };
        alan_->tiklandi = [this] {
            dosyaSec();
        };
        d->addWidget(alan_);
        dosyaHatasi_ = new QLabel;
        dosyaHatasi_->setTextFormat(Qt::PlainText);
        dosyaHatasi_->setStyleSheet(
            QStringLiteral("color:%1;font-size:11px").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        dosyaHatasi_->hide();
        d->addWidget(dosyaHatasi_);
    } else {
        tur_ = k_->tur;
        // A stored year or month out of range is left unset, so month 0 or 13 shows as the box's
        // first entry.
        if (k_->donemYil >= 1)
            yil_ = k_->donemYil;
        if (k_->donemAy >= 1 && k_->donemAy <= 12)
            ay_ = k_->donemAy;
        // Keeps the date part alone: "2026-09-28T00:00:00" becomes "2026-09-28".
        sonOdeme_ = rpGunOku(k_->sonOdemeTarihi.left(10));
    }

    turKutusu_ = secici();
    turKutusu_->setObjectName(QStringLiteral("mhTur"));
    turKutusu_->addItem(QStringLiteral("Seçin"));
    for (const auto &[a, e] : turler_)
        turKutusu_->addItem(e, a);
    // A stored type that the list lacks shows the placeholder, yet tur_ keeps the code until
    // another entry is picked, and girdi() reads tur_, not the box.
    secimiGoster(turKutusu_, tur_);
    connect(turKutusu_, &QComboBox::currentIndexChanged, this,
            [this] { turSec(secilen<QString>(turKutusu_)); });

    ayKutusu_ = secici();
    ayKutusu_->setObjectName(QStringLiteral("mhAy"));
    ayKutusu_->addItem(QStringLiteral("Yıllık / yok"));
    for (int i = 0; i < 12; ++i)
        ayKutusu_->addItem(QString::fromUtf8(kMhAylar[i]), i + 1);
    secimiGoster(ayKutusu_, ay_);
    yilKutusu_ = secici(90);
    yilKutusu_->setObjectName(QStringLiteral("mhYil"));
    yilKutusu_->addItem(QStringLiteral("Yıl"));
    QList<int> yillar;
    // Next year down to five years back: in 2026 that is 2027 to 2021.
    for (int y = bugun.year() + 1; y >= bugun.year() - 5; --y)
        yillar << y;
    // A record's year outside that span is added in its place. Without it the box would show no
    // year, and the next change of month, which reads both boxes, would lose the stored one.
    if (yil_ && !yillar.contains(*yil_)) {
        yillar << *yil_;
        std::sort(yillar.begin(), yillar.end(), std::greater<int>());
    }
    for (int y : yillar)
        yilKutusu_->addItem(QString::number(y), y);
    secimiGoster(yilKutusu_, yil_);
    // Month and year are read together whichever box changed, as donemSec replaces both.
    const auto donemDegisti = [this] {
        donemSec(secilen<int>(ayKutusu_), secilen<int>(yilKutusu_));
    };
    connect(ayKutusu_, &QComboBox::currentIndexChanged, this, donemDegisti);
    connect(yilKutusu_, &QComboBox::currentIndexChanged, this, donemDegisti);

    auto *turAlani = new DpxAlan(QStringLiteral("Beyanname türü"), true, turKutusu_);
    auto *donem = new QWidget;
    auto *dd = dpxYatayDuzen(donem);
    dd->addWidget(ayKutusu_, 1);
    dd->addWidget(yilKutusu_);
    auto *donemAlani = new DpxAlan(QStringLiteral("Dönem"), false, donem);
    d->addLayout(ikiSutun(turAlani, donemAlani));
    // The keys are the field names that errors arrive under; hatalariGoster looks the messages up
    // by them. A new field needs an entry here for its error to be drawn.
    alanlar_.insert(QStringLiteral("tur"), turAlani);
    alanlar_.insert(QStringLiteral("donem_yil"), donemAlani);

    baslik_ = new DpxGirdi({.metin = k_ ? k_->baslik : QString(),
                            .ipucu = QStringLiteral("Örn: Eylül 2026 KDV Beyannamesi"),
                            .degisti = [this](const QString &) {
                                // From here on the title counts as the user's own and baslikOner
                                // leaves it alone.
                                baslikYazildi_ = true;
                            }});
    baslik_->setObjectName(QStringLiteral("mhBaslik"));
    auto *baslikAlani = new DpxAlan(QStringLiteral("Başlık"), true, baslik_);
    d->addWidget(baslikAlani);
    alanlar_.insert(QStringLiteral("baslik"), baslikAlani);

    const int buYil = bugun.year();
    // The box reports a pick into sonOdeme_, which is what girdi() reads. In 2026 the range runs
    // from 1 January 2021 to 31 December 2028.
    sonOdemeKutusu_ =
        new FinTarihKutusu({.tarih = sonOdeme_,
                            .sec = [this](const QDate &g) { sonOdeme_ = g; },
                            .yerTutucu = QStringLiteral("Tarih seçin"),
                            .baslik = QStringLiteral("Son ödeme tarihi"),
                            .aralik = std::pair{QDate(buYil - 5, 1, 1), QDate(buYil + 2, 12, 31)}});
    sonOdemeKutusu_->setObjectName(QStringLiteral("mhSonOdeme"));
    tutar_ = new DpxGirdi({.metin = k_ && k_->tutar ? crSayiGirdisi(*k_->tutar) : QString(),
                           .ipucu = QStringLiteral("0,00"),
                           .sayisal = true});
    tutar_->setObjectName(QStringLiteral("mhTutar"));
    auto *sonAlan = new DpxAlan(QStringLiteral("Son ödeme tarihi"), true, sonOdemeKutusu_);
    auto *tutarAlani = new DpxAlan(QStringLiteral("Tahakkuk tutarı (₺)"), false, tutar_,
                                   k_ ? QStringLiteral("Boş bırakılırsa tutar kaldırılır.") : QString());
    // kaydet reads the amount for an upload with this same rule, so keep the two calls on one
    // rule.
    dpxSayiSatiriKoy(tutarAlani, tutar_, mhTutarKurali());
    d->addLayout(ikiSutun(sonAlan, tutarAlani));
    alanlar_.insert(QStringLiteral("son_odeme_tarihi"), sonAlan);
    alanlar_.insert(QStringLiteral("tutar"), tutarAlani);

    aciklama_ =
        new DpxGirdi({.metin = k_ ? k_->aciklama : QString(), .ipucu = QStringLiteral("İsteğe bağlı not")});
    aciklama_->setObjectName(QStringLiteral("mhAciklama"));
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));
    // An empty holder at the end, so the general error's band can come and go without disturbing
    // the fields above.
    bantYeri_ = new QWidget;
    dpxDikeyDuzen(bantYeri_);
    d->addWidget(bantYeri_);
}

void MhBeyannameFormu::dosyaSec() {
    const QString yol = QFileDialog::getOpenFileName(
        window(), QStringLiteral("Beyanname seç"), dpxDosyaKlasoru(),
        QStringLiteral("Beyanname (PDF, görsel) (*.pdf *.jpg *.jpeg *.png *.webp)"));
    // Cancelling the dialog keeps the file chosen before.
    if (yol.isEmpty())
        return;
    dpxDosyaKlasorunuHatirla(yol);
    dosyaAyarla(yol, QFileInfo(yol).fileName());
}

// Takes a file from the dialog or a drop. A refused one doesn't replace the earlier accepted file,
// but its error stays in hatalar_ and kaydet passes it on to mhFormDenetle. A path that doesn't
// exist is checked as size 0.
void MhBeyannameFormu::dosyaAyarla(const QString &yol, const QString &ad) {
    const QFileInfo bilgi(yol);
    const qint64 boyut = bilgi.exists() ? bilgi.size() : 0;
    const QString hata = mhDosyaDenetle(ad, boyut);
    // Just the file's old error is dropped; messages on the other fields stay until the next save.
    hatalar_.removeIf([](const auto &p) { return p.first == u"dosya"; });
    if (hata.isEmpty()) {
        dosyaYolu_ = yol;
        dosyaAdi_ = ad;
        dosyaBoyutu_ = boyut;
    } else {
        hatalar_.prepend({QStringLiteral("dosya"), hata});
    }
    hatalariGoster();
}

// Serves the box's signal as well as direct callers, so the box is set again here; secimiGoster's
// blocked signals keep that from looping.
void MhBeyannameFormu::turSec(std::optional<QString> tur) {
    tur_ = std::move(tur);
    secimiGoster(turKutusu_, tur_);
    baslikOner();
}

void MhBeyannameFormu::donemSec(std::optional<int> ay, std::optional<int> yil) {
    ay_ = ay;
    yil_ = yil;
    secimiGoster(ayKutusu_, ay_);
    secimiGoster(yilKutusu_, yil_);
    baslikOner();
}

void MhBeyannameFormu::baslikYaz(const QString &metin) {
    baslik_->setMetin(metin);
    // Set explicitly so that a later change of type or period can't overwrite this title.
    baslikYazildi_ = true;
}

void MhBeyannameFormu::sonOdemeAyarla(const QDate &gun) {
    sonOdeme_ = gun;
    sonOdemeKutusu_->tarihAyarla(gun);
}

void MhBeyannameFormu::tutarYaz(const QString &metin) {
    tutar_->setMetin(metin);
}

// Rewrites the suggestion after each change of type or period. A stored record's title and one the
// user wrote are never replaced, and without a type there is nothing to suggest from.
void MhBeyannameFormu::baslikOner() {
    if (k_ || baslikYazildi_ || !tur_)
        return;
    baslik_->setMetin(mhBaslikOnerisi(tur_, ay_, yil_, turler_));
}

QString MhBeyannameFormu::baslik() const {
    return baslik_->metin();
}

// The texts are as typed, untrimmed. The window compares this with its first value to tell whether
// the form is dirty, so a new input belongs here too.
MhFormGirdisi MhBeyannameFormu::girdi() const {
    return {.aciklama = aciklama_->metin(),
            .baslik = baslik_->metin(),
            .ay = ay_,
            .yil = yil_,
            .sonOdeme = sonOdeme_,
            .tur = tur_,
            .tutar = tutar_->metin()};
}

// The first message for a field wins when several are listed; empty means no error.
QString MhBeyannameFormu::alanHatasi(const QString &alan) const {
    for (const auto &[a, m] : hatalar_)
        if (a == alan)
            return m;
    return {};
}

// Redraws every error from hatalar_ and genelHata_, so callers change those first and then call
// this. Fields without a message are cleared in the same pass.
void MhBeyannameFormu::hatalariGoster() {
    for (auto it = alanlar_.begin(); it != alanlar_.end(); ++it) {
        QString m = alanHatasi(it.key());
        // Month and year share one field: the year's message comes first, and the month's is shown
        // when the year has none.
        if (it.key() == u"donem_yil" && m.isEmpty())
            m = alanHatasi(QStringLiteral("donem_ay"));
        it.value()->hataAyarla(m.isEmpty() ? std::nullopt : std::optional<QString>(m));
    }
    if (alan_) {
        const QString m = alanHatasi(QStringLiteral("dosya"));
        // Shows the last accepted file even when the error is about a newer, refused one.
        alan_->goster(dosyaAdi_, dosyaBoyutu_, !m.isEmpty());
        dosyaHatasi_->setText(m);
        dosyaHatasi_->setVisible(!m.isEmpty());
    }
    if (bant_) {
        bant_->deleteLater();
        // deleteLater frees the band only later, so the pointer is cleared now and the next call
        // won't touch the old band.
        bant_ = nullptr;
    }
    if (!genelHata_.isEmpty()) {
        bant_ = new RpBant({.ton = QStringLiteral("hata"), .metin = genelHata_});
        bantYeri_->layout()->addWidget(bant_);
    }
}

bool MhBeyannameFormu::kaydediyor() const {
    return durum_->mesgul();
}

// Gives true only when the server stored the form. An invalid form, an unreadable file, an
// unchanged record, a refusal and a save already running all give false.
QCoro::Task<bool> MhBeyannameFormu::kaydet() {
    if (kaydediyor())
        co_return false;
    // The form can be destroyed during the wait below; this pointer turns null then.
    QPointer<MhBeyannameFormu> ben(this);
    const MhFormGirdisi g = girdi();
    const MhEtiketler h = mhFormDenetle(g, !k_, !dosyaYolu_.isEmpty(), alanHatasi(QStringLiteral("dosya")));
    if (!h.isEmpty()) {
        hatalar_ = h;
        hatalariGoster();
        co_return false;
    }
    QByteArray bayt;
    Json govde;
    MhYukleme y;
    if (!k_) {
        // The file is read once now, checked again and those bytes are sent: a file that grew or
        // changed since it was chosen is never sent unchecked.
        QFile f(dosyaYolu_);
        if (f.open(QIODevice::ReadOnly))
            bayt = f.readAll();
        // The error state covers both a failed open and a failed read; either way the user gets
        // the empty-file message.
        const QString dh = f.error() == QFileDevice::NoError ? mhDosyaDenetle(dosyaAdi_, bayt.size())
                                                             : QStringLiteral("Dosya boş.");
        if (!dh.isEmpty()) {
            hatalar_ = {{QStringLiteral("dosya"), dh}};
            // The file is forgotten as well, so it has to be chosen again before the next try.
            dosyaYolu_.clear();
            dosyaAdi_.clear();
            dosyaBoyutu_ = 0;
            hatalariGoster();
            co_return false;
        }
        // The date and type are dereferenced without a test, which relies on mhFormDenetle having
        // refused a form that lacks them.
        y = {.aciklama = g.aciklama,
             .baslik = g.baslik,
             .donemAy = g.ay,
             .donemYil = g.yil,
             .dosyaAdi = dosyaAdi_,
             .dosyaYolu = dosyaYolu_,
             .sonOdeme = *g.sonOdeme,
             .tur = *g.tur,
             .tutar = dpxSayiOku(g.tutar, mhTutarKurali())};
    } else {
        govde = mhDuzenlemeGovdesi(*k_, g);
        // No changed field means nothing to send: the window closes with false, and no request or
        // list refresh follows.
        if (govde.empty()) {
            dpxDiyalogKapat(this, false);
            co_return false;
        }
    }
    hatalar_.clear();
    genelHata_.clear();
    hatalariGoster();
    // One id per content: the same form sent again after an open answer goes under the same id.
    Json icerik = govde;
    if (!k_) {
        // The hash stands for the file, so another file of the same name gives different content
        // without holding the bytes here. Texts are trimmed, so a space added at the end of the
        // title still counts as the same form, and a missing month or year goes in as 0.
        const QByteArray ozet = QCryptographicHash::hash(bayt, QCryptographicHash::Sha256).toHex();
        icerik = Json{{"baslik", g.baslik.trimmed().toStdString()},
                      {"tur", g.tur->toStdString()},
                      {"ay", g.ay.value_or(0)},
                      {"yil", g.yil.value_or(0)},
                      {"son", rpGun(*g.sonOdeme).toStdString()},
                      {"tutar", g.tutar.trimmed().toStdString()},
                      {"aciklama", g.aciklama.trimmed().toStdString()},
                      {"dosya", ozet.toStdString()}};
    }
    const QString kimlik = kimlik_.al(icerik);
    BeyannameKaydi::Yazma yazma;
    if (!k_) {
        const RpTasiyici t = rpTasiyiciProvider(oturum_);
        // Captures copies and not the form, so the request doesn't depend on the form staying
        // open.
        yazma = [t, y, bayt, kimlik] {
            return formIstegi(yukleBaytlarla(t, y, bayt, kimlik));
        };
    } else {
        // Just a pointer is captured: the client belongs to the provider, not to the form.
        MuhasebeIstemci *istemci = &muhasebeIstemciProvider(oturum_);
        yazma = [istemci, id = k_->id, govde, kimlik] {
            return formIstegi(guncellemeMesaji(istemci, id, govde, kimlik));
        };
    }
    // A refusal is drawn below, under the form's own fields and on its band.
    BeyannameKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<RpHata> &) {
    }};
    QCoro::Task<BeyannameKaydi::Sonuc> kayit =
        BeyannameKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const BeyannameKaydi::Sonuc s = co_await std::move(kayit);
    // ben is tested before any member is touched, since the form may be gone. A save that was not
    // sent leaves the id and the errors as they are.
    if (!ben || s.gonderilmedi)
        co_return false;
    // The id stays only while the outcome is open.
    if (!s.hata || !s.hata->belirsiz())
        kimlik_.birak();
    if (s.sonuc) {
        dpxBildirim(window(), *s.sonuc, {.alt = g.baslik.trimmed()});
        // The lists are refreshed before the window closes; the true given to the close is what
        // mhBeyannameFormu returns.
        rpTazele(oturum_);
        dpxDiyalogKapat(this, true);
        co_return true;
    }
    if (s.hata) {
        for (auto [a, m] : s.hata->hatalar())
            hatalar_.append({a == u"declaration_type" ? QStringLiteral("tur") : a, m});
        genelHata_ = s.hata->message();
        // An open answer: the list behind shows whether it was stored; "Yükle" again sends the same id.
        if (s.hata->belirsiz())
            rpTazele(oturum_);
    }
    hatalariGoster();
    co_return false;
}

// Opens the window and waits until it closes; true means a declaration was stored. Kept apart from
// the form so that the form itself knows its window only through pencereAyarla.
QCoro::Task<bool> mhBeyannameFormu(QWidget *baglam, Kapsayici &oturum, std::optional<MhBeyanname> kayit,
                                   MhEtiketler turler) {
    const bool yeni = !kayit;
    auto *form = new MhBeyannameFormu(oturum, std::move(kayit), std::move(turler), rpBugun());
    auto *p = new DpxFormPenceresi(
        {.baslik = yeni ? QStringLiteral("Beyanname Yükle") : QStringLiteral("Beyannameyi Düzenle"),
         .govde = form,
         .enFazlaGenislik = 560,
         .birincilEtiket = yeni ? QStringLiteral("Yükle") : QStringLiteral("Kaydet")});
    // Must come before the first save, as the form locks its window through this pointer while
    // sending.
    form->pencereAyarla(p);
    QPointer<MhBeyannameFormu> f(form);
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, form, [f] {
        // The returned task is not awaited: a finished save reports by closing the window, and a
        // refused one stays on the form.
        if (f)
            f->kaydet();
    });
    // Dirty once a field differs from what the window opened with, or a file was chosen.
    p->kirliIslevAyarla(
        [f, ilk = form->girdi()] { return f && (f->girdi() != ilk || !f->dosyaYolu().isEmpty()); });
    const QVariant v = co_await formPenceresiAc(baglam, p);
    // An invalid QVariant reads as false, the same as a close without saving.
    co_return v.toBool();
}

} // namespace tarvix
