// The payment window's gallery: the form in each mode, the split, the high-amount question, the
// POS warning, the wait, the result, the refusal and the unclear sale, written as PNG files.
#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/galeri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <cstdio>
#include <memory>

using namespace tarvix;
using tarvix::test::olayBekle;

namespace {

// The flow's first callback. It finishes at once and ignores its argument, so a drawn state leaves
// nothing behind for the next one.
QCoro::Task<> hicbirSey(std::optional<QString>) {
    co_return;
}

// The flow's second callback. It answers with no result for any string, so no sale can be
// completed through it.
QCoro::Task<std::optional<KasaSatisSonucu>> bilinmiyor(QString) {
    co_return std::nullopt;
}

// A send that never ends while the gallery draws.
class Kapi : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void acildi();
};

// Suspends until acildi is emitted, which holds the window in its waiting state for the picture.
// kapi must outlive the wait, so ciz emits the signal before its own Kapi goes away. The empty
// result comes after the picture is saved.
QCoro::Task<KasaSatisSonucu> askida(Kapi *kapi, QString) {
    co_await qCoro(kapi, &Kapi::acildi);
    co_return KasaSatisSonucu{};
}

// The figures fit the states that use it: 500 is typed as received and the total is 312.4, so the
// change is 500 - 312.4 = 187.6. Change them together.
QCoro::Task<KasaSatisSonucu> kaydedildi(QString) {
    KasaSatisSonucu s;
    s.satisId = 1042;
    s.satisNo = QStringLiteral("F-2026-001042");
    s.toplam = 312.4;
    s.indirim = 15;
    s.kdv = 28.4;
    s.paraUstu = 187.6;
    s.odemeYontemi = QStringLiteral("nakit");
    co_return s;
}

QCoro::Task<KasaSatisSonucu> tutarDegisti(QString) {
    throw KsHata::yanittan(409,
                           Json{{"success", false},
                                {"message", "Sepetteki fiyatlar değişti; güncel toplam 298,90 ₺."},
                                {"code", "TUTAR_DEGISTI"},
                                {"data", {{"toplam", 298.9}}}},
                           KsYazma::satis);
    // Never reached, but a co_return is what makes this function a coroutine. Without it the throw
    // would leave the call directly and not travel through the task that the flow awaits.
    co_return KasaSatisSonucu{};
}

// g is taken by value, so it lives in the coroutine's frame after the caller's local is gone. Each
// call starts the flow under a newly made id.
QCoro::Task<> baslat(KsIslemAkisi<KasaSatisSonucu> *akis, KsIslemAkisi<KasaSatisSonucu>::Gonderim g) {
    co_await akis->baslat(std::move(g), ksIslemIdUret());
}

// One picture's recipe. The list below fills it with designated initialisers, which must follow
// the order of the fields here, and a field left out keeps its default.
struct Durum {
    QString ad{};
    int kip = Qt::Key_F1; // the mode's key; the modes without one are picked by their chip (cip)
    QString cip{};
    QString alinan{};
    QString nakit{};
    std::optional<KasaPosNotu> pos{};
    enum Akis { yok, bekliyor, sonuc, hata, belirsiz } akis = yok;
    bool onayla = false;
    QString baski{};
};

// Sends one key press per character. The key code is 0 because the line edit inserts the event's
// text, so any character can be typed without a key table.
void yaz(QLineEdit *e, const QString &metin) {
    e->setFocus();
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &basma);
    }
}

void tusla(QWidget *w, int tus) {
    QKeyEvent basma(QEvent::KeyPress, tus, Qt::NoModifier);
    QApplication::sendEvent(w, &basma);
}

// Draws one state as a user would reach it: open the window, choose the mode, type, confirm, wait,
// save. Then it undoes the wait and closes the window while the locals that the window refers to
// still exist.
bool ciz(const Durum &d, QSize boyut, bool koyu, const QString &klasor) {
    KsPaletKapsami kapsam(KsPalet::sec(koyu));
    kapsam.resize(boyut);
    kapsam.show();
    olayBekle(30);
    Kapi kapi;
    KsIslemAkisi<KasaSatisSonucu> akis(hicbirSey, bilinmiyor);
    // A copy, since the window can replace the note through posAyarla while d is const and is
    // drawn again at the second size.
    std::optional<KasaPosNotu> pos = d.pos;
    QString baski = d.baski;
    KasaOdemeBaglami b;
    b.akis = &akis;
    b.toplam = 312.4;
    b.baskiDurumu = [&baski] {
        return baski;
    };
    b.pos = [&pos] {
        return pos;
    };
    b.posAyarla = [&pos](std::optional<KasaPosNotu> n) {
        pos = n;
    };
    // The payments and the amount are ignored; d.akis alone picks the answer, and states other
    // than bekliyor and sonuc get the refusal. The lambda isn't a coroutine itself: it returns the
    // task of baslat, so no suspended frame depends on its captures.
    b.gonder = [&akis, &d, &kapi](QList<KasaOdeme>, double) -> QCoro::Task<> {
        KsIslemAkisi<KasaSatisSonucu>::Gonderim g;
        if (d.akis == Durum::bekliyor)
            g = [&kapi](QString id) {
                return askida(&kapi, id);
            };
        else if (d.akis == Durum::sonuc)
            g = kaydedildi;
        else
            g = tutarDegisti;
        return baslat(&akis, std::move(g));
    };
    // Restored before the window is built, so that it opens on the unclear sale. This state needs
    // no confirm key.
    if (d.akis == Durum::belirsiz)
        akis.geriYukle(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"), kaydedildi);
    // A person types: each edit comes well after the one before.
    auto zaman = std::make_shared<qint64>(0);
    // Each reading moves the clock on by 200 (200, 400, 600), however fast the events are really
    // sent. The lambda shares ownership of the counter.
    auto *pencere = new KasaOdemePenceresi(b, [zaman] { return *zaman += 200; });
    // Not awaited, as the window has to stay open for the picture. olayBekle runs the events
    // meanwhile.
    auto gorev = KasaOdemePenceresi::ac(&kapsam, pencere);
    olayBekle(30);
    // A chip wins over a key, and F1 sends nothing because it is the default: "kart" gets F2,
    // "yemek" a click, "nakit" neither.
    if (!d.cip.isEmpty()) {
        if (auto *c = pencere->findChild<QAbstractButton *>(d.cip))
            c->click();
    } else if (d.kip != Qt::Key_F1) {
        tusla(pencere, d.kip);
    }
    // The field must exist in the chosen mode: alinan goes with the default mode and nakit with
    // F3. So the mode is chosen first.
    if (!d.alinan.isEmpty())
        yaz(pencere->findChild<DpxGirdi *>(QStringLiteral("kasa-alinan"))->alan(), d.alinan);
    if (!d.nakit.isEmpty())
        yaz(pencere->findChild<DpxGirdi *>(QStringLiteral("kasa-parcali-nakit"))->alan(), d.nakit);
    if (d.onayla)
        tusla(pencere, Qt::Key_F10);
    olayBekle(320); // the wait's ring and the focus after the frame
    // Set to any value, even an empty one, the variable prints the wanted height beside the real
    // one, which shows whether the window was squeezed.
    if (qEnvironmentVariableIsSet("ODEME_OLCU"))
        std::printf("%s hint %d h %d\n", qPrintable(d.ad), pencere->sizeHint().height(), pencere->height());
    const QString yol = klasor + QStringLiteral("/odeme_%1_%2x%3_%4.png")
                                     .arg(d.ad)
                                     .arg(boyut.width())
                                     .arg(boyut.height())
                                     .arg(koyu ? QStringLiteral("koyu") : QStringLiteral("acik"));
    const bool tamam = kapsam.grab().save(yol);
    std::printf("%s%s\n", tamam ? "" : "could not write ", qPrintable(yol));
    // Lets askida finish while kapi is alive. In the other states nobody waits for the signal.
    Q_EMIT kapi.acildi();
    olayBekle(30);
    // The window holds references to akis, pos and baski through b, so it is closed, and its
    // events are run, before they are destroyed.
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&kapsam))
        k->kapat({});
    olayBekle(30);
    return tamam;
}

// Every view into klasor; 0 when each was written.
int hepsiniCiz(const QString &klasor) {
    QDir().mkpath(klasor);
    QList<Durum> durumlar;
    durumlar << Durum{.ad = QStringLiteral("nakit"), .alinan = QStringLiteral("500")};
    durumlar << Durum{.ad = QStringLiteral("kart"), .kip = Qt::Key_F2};
    durumlar << Durum{.ad = QStringLiteral("parcali"), .kip = Qt::Key_F3, .nakit = QStringLiteral("100")};
    durumlar << Durum{.ad = QStringLiteral("yemek"), .cip = QStringLiteral("kasa-kip-yemek")};
    durumlar << Durum{.ad = QStringLiteral("havale"), .cip = QStringLiteral("kasa-kip-havale")};
    durumlar << Durum{.ad = QStringLiteral("diger"), .cip = QStringLiteral("kasa-kip-diger")};
    // 31240 is a hundred times the total of 312.4, as if the decimal separator had been missed,
    // and confirming it brings up the question.
    durumlar << Durum{.ad = QStringLiteral("yuksek"), .alinan = QStringLiteral("31240"), .onayla = true};
    durumlar << Durum{.ad = QStringLiteral("okutma"), .alinan = QStringLiteral("8690504012345")};
    durumlar << Durum{
        .ad = QStringLiteral("bekliyor"), .kip = Qt::Key_F2, .akis = Durum::bekliyor, .onayla = true};
    durumlar << Durum{.ad = QStringLiteral("sonuc"),
                      .alinan = QStringLiteral("500"),
                      .akis = Durum::sonuc,
                      .onayla = true,
                      .baski = QStringLiteral("Fiş yazıcıya gönderildi.")};
    // Differs from "sonuc" only in the print text, which starts with "!".
    durumlar << Durum{.ad = QStringLiteral("sonuc_baski_hatasi"),
                      .alinan = QStringLiteral("500"),
                      .akis = Durum::sonuc,
                      .onayla = true,
                      .baski = QStringLiteral("!Yazıcı yanıt vermiyor: kağıt bitmiş olabilir.")};
    durumlar << Durum{.ad = QStringLiteral("hata_nakit"),
                      .alinan = QStringLiteral("500"),
                      .akis = Durum::hata,
                      .onayla = true};
    // The same refusal as "hata_nakit"; only the payment mode differs.
    durumlar << Durum{
        .ad = QStringLiteral("pos_kart"), .kip = Qt::Key_F2, .akis = Durum::hata, .onayla = true};
    durumlar << Durum{.ad = QStringLiteral("pos_parcali"),
                      .kip = Qt::Key_F3,
                      .nakit = QStringLiteral("100"),
                      .akis = Durum::hata,
                      .onayla = true};
    durumlar << Durum{.ad = QStringLiteral("belirsiz"), .akis = Durum::belirsiz};
    bool tamam = true;
    // Fifteen states give thirty pictures: the small size is light only, the large one dark only.
    for (const Durum &d : durumlar) {
        tamam &= ciz(d, QSize(1100, 700), false, klasor);
        tamam &= ciz(d, QSize(1400, 860), true, klasor);
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    return test::pngGalerisiCalistir(argc, argv, hepsiniCiz);
}

#include "main.moc"
