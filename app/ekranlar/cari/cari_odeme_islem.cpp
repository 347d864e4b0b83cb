/*
 * Runs three dialog flows as coroutines: closing open invoices, setting the automatic paid marking
 * of chosen accounts, and setting it for the company. Each builds a box from the small helpers
 * here, waits for the user's answer, sends the change and reports the outcome. Two of them first
 * read from the server what the box has to show. The screen can disappear during any wait, so it
 * is held through a QPointer and tested again before it is used. A flow yields true only after the
 * server accepted the change, and nothing is sent before the user confirms.
 */
#include "app/ekranlar/cari/cari_odeme_islem.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_pencere_parcalari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_yazi.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// Amounts within 0.004 of zero count as settled, so the tiny remainder that adding doubles can
// leave does not colour a zero balance. 0.01 is green, -0.01 is red and 0.003 is grey.
QRgb bakiyeRengi(double x) {
    if (x > 0.004)
        return Tema::Palet::yesil600;
    if (x < -0.004)
        return Tema::Palet::kirmizi600;
    return Tema::Palet::gri500;
}

// One line: the label small and grey on the left, the value bold on the right.
QWidget *satir(const QString &etiket, const QString &deger, QRgb renk = Tema::Palet::gri900) {
    auto *w = new QWidget;
    // The name and the two properties let a row be found and its texts read without going through
    // its labels.
    w->setObjectName(QStringLiteral("satir"));
    w->setProperty("etiket", etiket);
    w->setProperty("deger", deger);
    auto *d = dpxYatayDuzen(w, -1, {0, 2, 0, 2});
    auto *e = new QLabel(etiket);
    e->setFont(dpxYazi(12));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    auto *v = new QLabel(deger);
    v->setObjectName(QStringLiteral("deger"));
    v->setFont(dpxYazi(13, QFont::Bold));
    v->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    d->addWidget(e, 1);
    d->addWidget(v, 0, Qt::AlignRight);
    return w;
}

// A rounded note under the lines: red on pale red for a warning, grey on pale grey otherwise.
QWidget *not_(const QString &metin, bool uyari = false) {
    auto *e = new QLabel(metin);
    e->setObjectName(uyari ? QStringLiteral("uyariNotu") : QStringLiteral("not"));
    e->setWordWrap(true);
    // Plain text keeps Qt from guessing at markup, so the text appears exactly as passed in.
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(12));
    e->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 8px 10px; }")
            .arg(Tema::stilRengi(uyari ? Tema::Palet::kirmizi700 : Tema::Palet::gri600),
                 Tema::stilRengi(uyari ? Tema::Palet::kirmizi50 : Tema::Palet::gri100)));
    return e;
}

// The box together with the layout its content goes into. Both are plain pointers that own
// nothing; copying the pair refers to the same box.
struct Kutu {
    CariBeyazKutu *kutu;
    QVBoxLayout *icerik;
};

// Builds the empty box with its title. Callers add their rows to the returned layout and call
// dugmeler last, since everything is appended in order.
Kutu kutuYap(const QString &anahtar, const QString &baslik, int genislik) {
    auto *k = new CariBeyazKutu;
    k->setObjectName(anahtar);
    // genislik is the width of the content; 48 adds the left and right margins of 24 each, so 420
    // makes a box 468 wide.
    k->setFixedWidth(genislik + 48);
    auto *d = dpxDikeyDuzen(k, 8, {24, 22, 24, 18});
    auto *b = new QLabel(baslik);
    b->setObjectName(QStringLiteral("baslik"));
    b->setWordWrap(true);
    b->setFont(dpxYazi(16, QFont::Bold));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    d->addWidget(b);
    d->addSpacing(4);
    return {k, d};
}

// "Vazgeç" and the confirm button; the box closes with true only from the latter.
void dugmeler(Kutu k, const QString &onayEtiketi, const QString &onayAnahtari, QRgb renk) {
    auto *d = new QHBoxLayout;
    d->addStretch(1);
    // Both button handlers hold the box weakly, so a click handled after it has been destroyed
    // does nothing.
    QPointer<CariBeyazKutu> kutu = k.kutu;
    DpxDugmeAyari v;
    v.etiket = QStringLiteral("Vazgeç");
    v.eylem = [kutu] {
        if (kutu)
            dpxDiyalogKapat(kutu, false);
    };
    auto *vazgec = new DpxDugme(v);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    d->addWidget(vazgec);
    auto *onay = new QPushButton(onayEtiketi);
    onay->setObjectName(onayAnahtari);
    onay->setCursor(Qt::PointingHandCursor);
    onay->setFont(dpxYazi(13, QFont::DemiBold));
    onay->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px; "
                       "padding: 8px 16px; }")
            .arg(Tema::stilRengi(renk), Tema::stilRengi(Tema::Palet::beyaz)));
    // The box is also the connection's context object, so Qt drops the connection when the box is
    // destroyed.
    QObject::connect(onay, &QPushButton::clicked, k.kutu, [kutu] {
        if (kutu)
            dpxDiyalogKapat(kutu, true);
    });
    d->addWidget(onay);
    k.icerik->addSpacing(8);
    k.icerik->addLayout(d);
}

// Ties a checkbox to a bool the caller owns: the box starts from its value and writes every toggle
// back. Only the pointer is kept, so the bool must outlive the last toggle; the flows hold it in a
// shared_ptr for that.
QCheckBox *onayKutusu(const QString &metin, const QString &anahtar, bool *deger) {
    auto *c = new QCheckBox(metin);
    c->setObjectName(anahtar);
    c->setFont(dpxYazi(13));
    c->setChecked(*deger);
    QObject::connect(c, &QCheckBox::toggled, c, [deger](bool acik) { *deger = acik; });
    return c;
}

// Shows the box and waits for it to close. A result without a value counts as a refusal, so only
// an explicit true confirms.
QCoro::Task<bool> sor(QWidget *baglam, QWidget *kutu) {
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    co_return sonuc.isValid() && sonuc.toBool();
}

// Waits for the server's answer: none when it failed, which a dialog under hataBasligi then says
// while the screen is still there.
template <class T>
QCoro::Task<std::optional<T>> yanitiBekle(QPointer<QWidget> ekran, QCoro::Task<T> istek,
                                          QString hataBasligi) {
    std::optional<T> yanit;
    // The exception is carried out of the handler because C++ does not allow co_await inside a
    // catch block, and the error dialog has to be awaited.
    std::exception_ptr hata;
    try {
        yanit = co_await istek;
    } catch (...) {
        hata = std::current_exception();
    }
    // With the screen gone the failure stays silent, but the caller still gets an empty result and
    // must stop.
    if (hata && ekran) {
        const QString metin = cariHataMetni(hata);
        auto uyari = dpxHata(ekran, hataBasligi, metin);
        co_await uyari;
    }
    co_return yanit;
}

// A confirmed change: true when it was stored, then told in a notice with the server's message.
QCoro::Task<bool> degisikligiBildir(QPointer<QWidget> ekran, QCoro::Task<QString> gonderim,
                                    QString hataBasligi, QString bildirim) {
    QCoro::Task<std::optional<QString>> bekleme =
        yanitiBekle(ekran, std::move(gonderim), std::move(hataBasligi));
    const std::optional<QString> mesaj = co_await bekleme;
    // The error has already been shown by yanitiBekle, so the failure only has to be passed on.
    if (!mesaj)
        co_return false;
    // Only the notice depends on the screen. The change is stored by now, so the answer is true
    // even when nobody is left to see it.
    if (ekran)
        dpxBildirim(ekran, bildirim, {.alt = *mesaj});
    co_return true;
}

} // namespace

// Adds up the accounts the closing would really touch. Accounts flagged "tasma" are left out of
// the sums unless the force case applies. Given A with 3 invoices and B with 2 and the flag,
// islenecekCari is 1 and adet is 3. Given B alone, zorla is true and adet is 2, while
// islenecekCari stays 0.
AcikKapatOzeti AcikKapatOzeti::oku(const Json &o) {
    AcikKapatOzeti z;
    const QList<Json> cariler = crL(azAlan(o, "cariler"));
    z.cariSayisi = int(cariler.size());
    z.atlanacak = crI(azAlan(o, "atlanacak"));
    // Forcing is offered only for a preview of exactly one account. It has to be settled before
    // the loop, which uses it to decide whether a flagged account is counted.
    z.zorla = cariler.size() == 1 && crB(azAlan(cariler.first(), "tasma")) &&
              crI(azAlan(cariler.first(), "adet")) >= 1;
    const qint64 onizlemeAdedi = crI(azAlan(o, "adet"));
    for (const Json &c : cariler) {
        const bool tasma = crB(azAlan(c, "tasma"));
        const qint64 adet = crI(azAlan(c, "adet"));
        if (adet >= 1 && !tasma)
            ++z.islenecekCari;
        // A flagged account adds neither its amounts nor its balances, so the balances shown
        // before and after cover the same set of accounts.
        if (tasma && !z.zorla)
            continue;
        z.giden += crD(azAlan(c, "giden"));
        z.gelen += crD(azAlan(c, "gelen"));
        z.bakiye += crD(azAlan(c, "bakiye"));
        z.yeniBakiye += crD(azAlan(c, "yeni_bakiye"));
        z.adet += adet;
    }
    // The preview's own count decides whether anything is to be closed at all.
    if (onizlemeAdedi == 0 && !z.zorla)
        z.adet = 0;
    // Clearing the count leaves the amounts as they were; bos() looks only at adet and zorla.
    return z;
}

// Tells apart two reasons for having nothing to close: no open invoices at all, or accounts that
// were skipped because of unlinked payments.
QString AcikKapatOzeti::bosMetni() const {
    if (atlanacak < 1)
        return QStringLiteral("Seçilen carilerin açık faturası bulunmuyor.");
    return QString::number(atlanacak) +
           QStringLiteral(
               " cari atlandı: faturaya bağlı olmayan ödeme/tahsilatı var, cari kartından kontrol edin.");
}

// Preview, confirmation, then closing, all for the same list of ids. It yields false without
// sending anything when the list is empty, the preview fails, nothing can be closed, the user
// declines or the screen is gone.
QCoro::Task<bool> cariAcikFaturalariKapat(QWidget *baglam, Kapsayici &kapsayici, QList<qint64> idler) {
    if (idler.isEmpty())
        co_return false;
    // From here on the screen is reached only through this pointer, which turns null if the widget
    // is destroyed while the coroutine is suspended.
    QPointer<QWidget> ekran = baglam;
    QCoro::Task<Json> okuma = cariIstemciProvider(kapsayici).acikFaturaOzeti(idler);
    QCoro::Task<std::optional<Json>> bekleme =
        yanitiBekle(ekran, std::move(okuma), QStringLiteral("Hesaplanamadı"));
    const std::optional<Json> onizleme = co_await bekleme;
    // A failed preview has already been reported; a vanished screen leaves nowhere to ask for
    // confirmation.
    if (!onizleme || !ekran)
        co_return false;
    const AcikKapatOzeti z = AcikKapatOzeti::oku(*onizleme);
    if (z.bos()) {
        co_await dpxHata(ekran, QStringLiteral("Kapatılacak açık fatura yok"), z.bosMetni());
        co_return false;
    }
    Kutu k = kutuYap(QStringLiteral("cari-acik-kapat-pencere"),
                     QStringLiteral("Açık faturalar kapatılsın mı?"), 420);
    // The number of accounts says something only for a selection of several, so a single account
    // gets no such row.
    if (z.cariSayisi > 1)
        k.icerik->addWidget(satir(QStringLiteral("İşlenecek cari"), QString::number(z.islenecekCari)));
    k.icerik->addWidget(satir(QStringLiteral("Açık fatura"), QString::number(z.adet)));
    // "gelen" holds the purchase side, which becomes paid, and "giden" the sales side, which
    // becomes collected. A side without an amount gets no row.
    if (z.gelen > 0)
        k.icerik->addWidget(satir(QStringLiteral("Alış faturaları → ödendi"), crPara(z.gelen)));
    if (z.giden > 0)
        k.icerik->addWidget(satir(QStringLiteral("Satış faturaları → tahsil edildi"), crPara(z.giden)));
    k.icerik->addWidget(satir(QStringLiteral("Bakiye şimdi"), crPara(z.bakiye), bakiyeRengi(z.bakiye)));
    k.icerik->addWidget(
        satir(QStringLiteral("İşlemden sonra"), crPara(z.yeniBakiye), bakiyeRengi(z.yeniBakiye)));
    // The force warning comes first and excludes the note on skipped accounts: here the flagged
    // account is going to be closed, not passed over.
    if (z.zorla) {
        k.icerik->addWidget(not_(
            QStringLiteral(
                "Dikkat: bu caride faturaya bağlı olmayan, elle girilmiş ödeme/tahsilat var. Faturaları da "
                "kapatırsanız aynı para iki kez sayılır ve bakiye ") +
                crPara(z.yeniBakiye) +
                QStringLiteral(" olur. Önce Hesap Ekstresi'ni kontrol edin; elle girilen kayıt faturaların "
                               "ödemesiyse onu silin."),
            true));
    } else if (z.atlanacak > 0) {
        k.icerik->addWidget(
            not_(QString::number(z.atlanacak) +
                     QStringLiteral(
                         " cari ATLANACAK: faturaya bağlı olmayan elle girilmiş ödeme/tahsilatı "
                         "var (kapatırsak aynı para iki kez sayılır). Onları cari kartından kontrol edin."),
                 true));
    }
    k.icerik->addWidget(
        not_(QStringLiteral("Her fatura kendi tarihiyle kapatılır (ekstreye ödeme/tahsilat satırı). "
                            "Kasa/banka bakiyesine işlenmez. Fatura bazında geri alınabilir.")));
    // The forced closing gets a red button and a different caption, so it does not look like the
    // ordinary confirmation.
    dugmeler(k, z.zorla ? QStringLiteral("Yine de kapat") : QStringLiteral("Evet, kapat"),
             QStringLiteral("cari-acik-kapat-onay"),
             z.zorla ? Tema::Palet::kirmizi600 : Tema::Palet::yesil600);
    const bool evet = co_await sor(ekran, k.kutu);
    // Checked after the dialog and before the request: if the screen went away meanwhile, even a
    // confirmed closing is not sent.
    if (!evet || !ekran)
        co_return false;
    // The force flag sent is the one the dialog was built from, so the request matches the warning
    // the user accepted.
    QCoro::Task<QString> gonderim = cariIstemciProvider(kapsayici).acikFaturalariKapat(idler, z.zorla);
    QCoro::Task<bool> bildirim = degisikligiBildir(ekran, std::move(gonderim), QStringLiteral("Kapatılamadı"),
                                                   QStringLiteral("Açık faturalar kapatıldı"));
    co_return co_await bildirim;
}

QCoro::Task<bool> cariOtomatikOdendi(QWidget *baglam, Kapsayici &kapsayici, QList<qint64> idler, int mod) {
    // mod indexes the two tables of three texts below, so anything outside 0 to 2 has to be turned
    // away first.
    if (idler.isEmpty() || mod < 0 || mod > 2)
        co_return false;
    QPointer<QWidget> ekran = baglam;
    // Starts as true, so the checkbox appears ticked. It lives on the heap because the checkbox
    // writes to it through a pointer while this coroutine is suspended.
    auto simdiKapat = std::make_shared<bool>(true);
    static const char *const kBasliklar[] = {"Firma varsayılanını kullansın mı?",
                                             "Faturalar her zaman otomatik kapansın mı?",
                                             "Otomatik kapatma bu caride kapatılsın mı?"};
    static const char *const kNotlar[] = {
        "Bu cari, Cari listesindeki \"Otomatik ödendi ayarı\"nı (gelen/kestiğiniz faturalar) izler.",
        "Bu cariye bağlanan her fatura (gelen → ödendi, kestiğiniz → tahsil edildi) sisteme düştüğü anda "
        "fatura "
        "tarihiyle otomatik kapanır; bakiye birikmez. Peşin çalıştığınız cariler içindir.",
        "Firma varsayılanı açık olsa bile bu carinin faturaları açık bakiye olarak birikir (vadeli çalışılan "
        "cariler)."};
    Kutu k = kutuYap(QStringLiteral("cari-oto-pencere"), QString::fromUtf8(kBasliklar[mod]), 420);
    if (idler.size() > 1)
        k.icerik->addWidget(satir(QStringLiteral("Seçili cari"), QString::number(idler.size())));
    k.icerik->addWidget(not_(QString::fromUtf8(kNotlar[mod])));
    // Only "always" offers to close the existing open invoices as well; the other two modes show
    // no checkbox.
    if (mod == 1) {
        k.icerik->addWidget(onayKutusu(QStringLiteral("Mevcut açık faturaları da şimdi kapat"),
                                       QStringLiteral("cari-oto-gecmis"), simdiKapat.get()));
        k.icerik->addWidget(not_(QStringLiteral(
            "Faturaya bağlı olmayan elle girilmiş ödemesi olan caride bunu kapalı bırakın (çift sayılır).")));
    }
    dugmeler(k, QStringLiteral("Kaydet"), QStringLiteral("cari-oto-onay"),
             mod == 2 ? Tema::Palet::kirmizi600 : Tema::Palet::yesil600);
    const bool evet = co_await sor(ekran, k.kutu);
    if (!evet || !ekran)
        co_return false;
    // simdiKapat is still true in modes 0 and 2, where no checkbox could clear it. Without the
    // test on mod, choosing "never" would also ask for the existing invoices to be closed.
    const bool gecmis = mod == 1 && *simdiKapat;
    QCoro::Task<QString> gonderim = cariIstemciProvider(kapsayici).otomatikOdendi(idler, mod, gecmis);
    QCoro::Task<bool> bildirim =
        degisikligiBildir(ekran, std::move(gonderim), QStringLiteral("Kaydedilemedi"),
                          QStringLiteral("Otomatik ödendi ayarı kaydedildi"));
    co_return co_await bildirim;
}

// Reads the company setting first, so the checkboxes open with the stored state, then sends all
// the choices together. Cancelling drops the ticks made in the box.
QCoro::Task<bool> cariOtomatikOdendiFirma(QWidget *baglam, Kapsayici &kapsayici) {
    QPointer<QWidget> ekran = baglam;
    QCoro::Task<Json> okuma = cariIstemciProvider(kapsayici).otomatikOdendiFirma();
    QCoro::Task<std::optional<Json>> bekleme =
        yanitiBekle(ekran, std::move(okuma), QStringLiteral("Ayar alınamadı"));
    const std::optional<Json> okunan = co_await bekleme;
    if (!okunan || !ekran)
        co_return false;
    // Refers into okunan, which stays alive in the coroutine's frame through the waits below.
    const Json &ayar = *okunan;
    auto gelen = std::make_shared<bool>(crB(azAlan(azAlan(ayar, "gelen"), "aktif")));
    auto giden = std::make_shared<bool>(crB(azAlan(azAlan(ayar, "giden"), "aktif")));
    // Unlike the flow for single accounts, this one starts unticked: existing invoices are closed
    // only if the user asks for it.
    auto gecmis = std::make_shared<bool>(false);
    Kutu k = kutuYap(QStringLiteral("cari-oto-firma-pencere"), QStringLiteral("Otomatik ödendi ayarı"), 440);
    k.icerik->addWidget(not_(
        QStringLiteral("Açık olan türde her fatura, cariye bağlandığı anda fatura tarihiyle otomatik "
                       "kapanır; bakiye birikmez. Tek "
                       "tek cariler için cari kartından \"Her zaman\" / \"Hiçbir zaman\" seçebilirsiniz.")));
    k.icerik->addWidget(onayKutusu(QStringLiteral("Gelen faturalar otomatik ödendi"),
                                   QStringLiteral("cari-oto-firma-gelen"), gelen.get()));
    k.icerik->addWidget(onayKutusu(QStringLiteral("Kestiğim faturalar otomatik tahsil edildi"),
                                   QStringLiteral("cari-oto-firma-giden"), giden.get()));
    auto *cizgi = new QFrame;
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    k.icerik->addWidget(cizgi);
    k.icerik->addWidget(onayKutusu(QStringLiteral("Yeni açılan türde mevcut açık faturaları da şimdi kapat"),
                                   QStringLiteral("cari-oto-firma-gecmis"), gecmis.get()));
    k.icerik->addWidget(not_(QStringLiteral("İşaretlemezseniz yalnız bundan sonra gelen/kesilen faturalar "
                                            "kapanır. Faturaya bağlı olmayan elle ödeme "
                                            "girdiğiniz carilerde eski faturalar çift sayılabilir.")));
    dugmeler(k, QStringLiteral("Kaydet"), QStringLiteral("cari-oto-firma-kaydet"), Tema::Palet::yesil600);
    const bool evet = co_await sor(ekran, k.kutu);
    if (!evet || !ekran)
        co_return false;
    // The order is past invoices, incoming, outgoing. All three are bools, so the compiler would
    // not notice two of them swapped.
    QCoro::Task<QString> gonderim =
        cariIstemciProvider(kapsayici).otomatikOdendiFirmaKaydet(*gecmis, *gelen, *giden);
    QCoro::Task<bool> bildirim =
        degisikligiBildir(ekran, std::move(gonderim), QStringLiteral("Kaydedilemedi"),
                          QStringLiteral("Otomatik ödendi ayarı kaydedildi"));
    co_return co_await bildirim;
}

} // namespace tarvix
