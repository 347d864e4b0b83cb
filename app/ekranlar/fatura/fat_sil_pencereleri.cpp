/*
 * Deletes invoices either one at a time from a row or as a selection through a dialog. The row
 * path fills the shared row action with a question and a send, takes its request id from the
 * session's holder for that invoice, and settles an open outcome by reading the invoice back. The
 * bulk path counts the selection once, when the dialog is built, and sends the manual ids alone.
 * Its reply reaches the caller through a shared optional, because the dialog itself may be gone by
 * the time it is read.
 */
#include "app/ekranlar/fatura/fat_sil_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// An unclear delete is settled by reading the invoice: still there is no, a 404 for it is yes,
// any other failure leaves it open.
QCoro::Task<bool> silindiMi(FatIstemci *istemci, qint64 id) {
    try {
        co_await istemci->detay(id);
    } catch (const FatHata &h) {
        // co_return is allowed inside a handler, while co_await is not, so the 404 can be answered
        // right here.
        if (h.bulunamadi())
            co_return true;
        // Rethrown so that the caller's optional stays empty. Returning false here would claim
        // that the invoice is still there.
        throw;
    }
    co_return false;
}

// The red frame of a delete, "Vazgeç" holding the focus.
FatYazmaPenceresi::Cerceve silmeCercevesi(const QString &baslik, int genislik) {
    // Shared by the row question, which copies its title, colour, width and button settings, and
    // by the bulk dialog, which hands it to its base class. A change here shows in both.
    return {.baslik = baslik,
            .simge = Ikon{0xf2ed},
            .renk = kirmizi600,
            .genislik = genislik,
            .etiket = QStringLiteral("Sil"),
            .tehlike = true,
            .vazgecOdakli = true};
}

// The question of a row's delete: the red frame, "Vazgeç" holding the focus; true for "Sil".
QCoro::Task<bool> silSorusu(QPointer<QWidget> baglam, qint64 id, QString faturaNo) {
    // The screen may have closed before the question is due; that counts as a no.
    if (!baglam)
        co_return false;
    const FatYazmaPenceresi::Cerceve c = silmeCercevesi(QStringLiteral("Fatura silinsin mi?"), 440);
    const FatDugmeler d = fatDugmeler(c.etiket, c.tehlike, c.vazgecOdakli);
    DpxDugme *onay = d.ana;
    // The true given here comes back as the result of the awaited fatPencereAc below.
    d.ana->setEylem([onay] { dpxDiyalogKapat(onay, true); });
    auto *kabuk = new FatPencereKabugu({.baslik = c.baslik,
                                        .simge = c.simge,
                                        .renk = c.renk,
                                        .govde = fatYazi(fatSilMetni(id, faturaNo), 13, gri700),
                                        .eylemler = {d.vazgec, d.ana},
                                        .enFazlaGenislik = c.genislik});
    kabuk->setObjectName(QStringLiteral("fat-sil-sorusu"));
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk);
    // A dialog left without a value yields an invalid QVariant, which counts as a no.
    co_return sonuc.isValid() && sonuc.toBool();
}

// Any 5xx leaves a delete open, as the rules' gateway answers and a lost reply do: the server may
// have deleted before it failed.
bool acikKaldi(const FatHata &h) {
    // kod() may be empty, and then belirsiz() alone decides. A 503 is open whatever belirsiz()
    // says; a 409 is open only if belirsiz() says so.
    return h.belirsiz() || h.kod().value_or(0) >= 500;
}

// Turns every way the send can end into a SatirYaniti: a reply is saved, a clear refusal is
// rejected with its message, and an open failure goes to silindiMi. The id is let go on each clear
// end of the send and on a confirmed delete, and kept otherwise.
QCoro::Task<SatirYaniti> silGonder(FatIstemci *istemci, std::shared_ptr<YazmaKimligi> kimlik, qint64 id) {
    const QString istekKimligi = kimlik->al(QString::number(id));
    SatirYaniti y;
    std::exception_ptr ham;
    try {
        QCoro::Task<FatSilSonucu> gorev = istemci->sil(id, istekKimligi);
        FatSilSonucu s = co_await std::move(gorev);
        // The reply is in, so the id has done its work; a later delete of this invoice is a new
        // write.
        kimlik->birak();
        y.sonuc = SatirSonucu::kaydedildi;
        y.cevap = std::move(s);
        co_return y;
    } catch (...) {
        // Only stored here: the read-back below has to co_await, which the language forbids inside
        // a handler.
        ham = std::current_exception();
    }
    const FatHata hata = FatHata::den(ham);
    if (!acikKaldi(hata)) {
        kimlik->birak();
        y.sonuc = SatirSonucu::reddedildi;
        y.hata = hata.message();
        co_return y;
    }
    // Open: the id stays for the same press again; the invoice read back may settle it.
    std::optional<bool> silindi;
    // A read-back that throws leaves silindi empty, the third state beside true and false.
    try {
        silindi = co_await silindiMi(istemci, id);
    } catch (...) {
    }
    // An empty optional does not equal true, so only a confirmed 404 enters here. No reply was
    // read on this path, so y.cevap is left alone and the text goes into y.mesaj.
    if (silindi == true) {
        kimlik->birak();
        y.sonuc = SatirSonucu::kaydedildi;
        y.mesaj = QStringLiteral("Fatura silindi (doğrulandı)");
        co_return y;
    }
    // This tests whether there is a value, not what it is: true has already returned, so a value
    // here means false, the invoice is still there. The id is not let go in either case, so
    // another press repeats the same write.
    y.sonuc = silindi ? SatirSonucu::reddedildi : SatirSonucu::belirsiz;
    y.hata = fatBelirsizMetni(silindi, QStringLiteral("silindi"), QStringLiteral("silinmedi"));
    co_return y;
}

} // namespace

QString fatSilMetni(qint64 id, const QString &faturaNo) {
    // Id 42 without a number gives "Fatura #42"; a number replaces the whole name.
    const QString ad = faturaNo.isEmpty() ? QStringLiteral("Fatura #") + QString::number(id) : faturaNo;
    return ad + QStringLiteral(" kalıcı olarak silinir, dosyası da silinir. Geri alınamaz.");
}

// The lookup inserts a null pointer for an invoice asked for the first time, and the reference
// lets it be filled in place. Later calls get the same holder, even after its id was let go;
// entries stay as long as this object does.
std::shared_ptr<YazmaKimligi> FatSatirKimlikleri::al(qint64 faturaId) {
    std::shared_ptr<YazmaKimligi> &k = kimlikler_[faturaId];
    if (!k)
        k = std::make_shared<YazmaKimligi>(fatIstekKimligi);
    return k;
}

QCoro::Task<SatirSonucu> fatSatirSil(QWidget *ekran, Kapsayici &oturum, SatirMesgulleri *mesguller, qint64 id,
                                     QString faturaNo) {
    // Held here: the session may end while the write runs.
    const std::shared_ptr<YazmaKimligi> kimlik = oturum.al<FatSatirKimlikleri>().al(id);
    FatIstemci *istemci = &fatIstemciProvider(oturum);
    const QPointer<QWidget> baglam = ekran;
    SatirEylemiAyari a{.anahtar = QString::number(id),
                       .mesguller = mesguller,
                       .basarili = QStringLiteral("Fatura silindi"),
                       .hataBasligi = QStringLiteral("Fatura silinemedi"),
                       .bildirimAlti = faturaNo,
                       .belirsizEk = QStringLiteral(
                           " Aynı satırdan yeniden silerseniz aynı istek gider; fatura iki kez işlenmez."),
                       .belirsizBasligi = QStringLiteral("Silme sonucu belirsiz"),
                       .tazele = fatTazeleyici(oturum)};
    // The lambda is not a coroutine itself. It passes its captures by value to one, whose frame
    // keeps its own copies, so the running task does not depend on the lambda object. The send
    // below works the same way.
    a.sor = [baglam, id, faturaNo] {
        return silSorusu(baglam, id, faturaNo);
    };
    a.gonder = [istemci, kimlik, id] {
        return silGonder(istemci, kimlik, id);
    };
    co_return co_await satirEylemi(ekran, std::move(a));
}

// ---- the selection ----

FatTopluSilSayimi FatTopluSilSayimi::say(const QList<FatSatir> &satirlar) {
    FatTopluSilSayimi s;
    for (const FatSatir &r : satirlar) {
        // manuel() is asked first, so a row it accepts is sent whatever its kaynak says. For the
        // rest, " integration " matches too, since it is trimmed and upper-cased; QString::toUpper
        // ignores the locale, so a Turkish system does not turn i into a dotted capital.
        if (r.manuel())
            s.manuel << r.id;
        else if (r.kaynak.trimmed().toUpper() == u"INTEGRATION")
            ++s.entegrasyon;
        else
            ++s.diger;
    }
    return s;
}

// Three manual, two integration and one other row give "Seçilen 6 faturadan 3 manuel fatura
// silinir; 2 entegrasyon faturası ve 1 diğer fatura atlanır."
QString FatTopluSilSayimi::metin() const {
    const qint64 n = manuel.size() + entegrasyon + diger;
    QString m = QStringLiteral("Seçilen ") + QString::number(n) + QStringLiteral(" faturadan ") +
                QString::number(manuel.size()) + QStringLiteral(" manuel fatura silinir; ");
    QStringList atlanan;
    // With nothing skipped the integration count is still listed, as 0, because the sentence needs
    // a subject before "atlanır".
    if (entegrasyon > 0 || diger == 0)
        atlanan << QString::number(entegrasyon) + QStringLiteral(" entegrasyon faturası");
    if (diger > 0)
        atlanan << QString::number(diger) + QStringLiteral(" diğer fatura");
    return m + atlanan.join(QStringLiteral(" ve ")) + QStringLiteral(" atlanır.");
}

// The rows are counted and not kept. Everything later works from sayim_, so the text, the button
// label and the ids sent agree with each other.
FatTopluSilPenceresi::FatTopluSilPenceresi(Kapsayici &oturum, qint64 sinir, QList<FatSatir> satirlar,
                                           std::shared_ptr<std::optional<FatSilSonucu>> sonuc, QWidget *ust)
    : FatYazmaPenceresi(oturum, silmeCercevesi(QStringLiteral("Seçilen faturalar silinsin mi?"), 460), ust),
      sinir_(sinir), sayim_(FatTopluSilSayimi::say(satirlar)), sonuc_(std::move(sonuc)) {
    setObjectName(QStringLiteral("fat-toplu-sil-penceresi"));
    const qsizetype m = sayim_.manuel.size();
    if (m > 0)
        dugmeler().ana->setEtiket(QString::number(m) + QStringLiteral(" faturayı sil"));
    QVBoxLayout *dizi = govdeDizi();
    dizi->addWidget(fatYazi(sayim_.metin(), 13, gri700, this));
    dizi->addWidget(fatYazi(QStringLiteral("Silinen faturaların dosyaları da silinir. Geri alınamaz."), 11.5,
                            gri500, this));
    if (m == 0)
        dizi->addWidget(new FatNot(
            QStringLiteral("Seçimde manuel fatura yok; entegrasyon yoluyla gelen faturalar silinemez."),
            QStringLiteral("uyari"), this));
    // The limit itself is allowed: with a limit of 100, 100 rows pass and 101 bring this note.
    // eylem() applies the same bounds.
    if (m > sinir_)
        dizi->addWidget(new FatNot(QStringLiteral("Tek seferde en çok ") + QString::number(sinir_) +
                                       QStringLiteral(" fatura silinebilir."),
                                   QStringLiteral("hata"), this));
    notlariEkle();
}

// An empty function stands for no action, for a selection without manual rows or above the limit.
std::function<void()> FatTopluSilPenceresi::eylem() {
    const qsizetype m = sayim_.manuel.size();
    if (m < 1 || m > sinir_)
        return {};
    return eylemi(&FatTopluSilPenceresi::sil);
}

// Two invoices with a payment and one not found give "2 fatura 'Ödendi' kaydı nedeniyle atlandı ·
// 1 fatura bulunamadı"; with all three counts at 0 the text is empty.
QString FatTopluSilPenceresi::atlananMetni(const FatSilSonucu &s) {
    QStringList parcalar;
    if (s.bagliOdeme > 0)
        parcalar << QString::number(s.bagliOdeme) +
                        QStringLiteral(" fatura 'Ödendi' kaydı nedeniyle atlandı");
    if (s.entegrasyon > 0)
        parcalar << QString::number(s.entegrasyon) + QStringLiteral(" entegrasyon faturası atlandı");
    if (s.bulunamadi > 0)
        parcalar << QString::number(s.bulunamadi) + QStringLiteral(" fatura bulunamadı");
    return parcalar.join(QStringLiteral(" · "));
}

QCoro::Task<> FatTopluSilPenceresi::sil() {
    // The flag is set before the first co_await, so a second press during a send ends here.
    if (mesgul())
        co_return;
    hataAyarla({});
    uyariAyarla({});
    mesgulAyarla(true);
    QStringList parcalar;
    // The key is the ids in order, such as "12,15,19". sayim_ does not change while the dialog
    // lives, so every attempt asks with the same key.
    for (const qint64 id : sayim_.manuel)
        parcalar << QString::number(id);
    const QString kimlik = kimlik_.icin(parcalar.join(u','));
    // The dialog can be destroyed during the await, so no member may be touched afterwards until
    // this pointer is checked.
    QPointer<FatTopluSilPenceresi> ben(this);
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    // The write gets its own copy of the ids and does not capture the dialog, so it can finish
    // without it.
    const QList<qint64> idler = sayim_.manuel;
    std::function<QCoro::Task<FatSilSonucu>(QString)> yaz = [istemci, idler](QString k) {
        return istemci->topluSil(idler, std::move(k));
    };
    // A bulk delete cannot be read back: an unclear one stays unconfirmed.
    const FatYazmaSonucu<FatSilSonucu> s = co_await fatYazmaCalistir<FatSilSonucu>(std::move(yaz), kimlik);
    if (!ben)
        co_return;
    mesgulAyarla(false);
    if (!s.hata && s.deger) {
        // The reply is stored before bitir ends the dialog, because fatTopluSilPenceresi reads it
        // once the dialog is over.
        fatTazele(oturum_);
        *sonuc_ = *s.deger;
        bitir(QString::number(s.deger->silindi) + QStringLiteral(" fatura silindi"), atlananMetni(*s.deger));
        co_return;
    }
    if (s.belirsiz) {
        // Some invoices may already be deleted, so the lists are read again although nothing is
        // confirmed; the dialog stays open with the warning.
        fatTazele(oturum_);
        uyariAyarla(
            QStringLiteral("Sunucudan yanıt alınamadı; liste yenilendi — silinen faturalar listeden kalkar. "
                           "Yeniden göndermeden önce listeyi kontrol edin."));
    } else {
        hataAyarla(s.hata->message());
    }
    yenile();
}

QCoro::Task<std::optional<FatSilSonucu>> fatTopluSilPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                              qint64 sinir, QList<FatSatir> satirlar) {
    // Owned jointly with the dialog, so it can still be read after the dialog is destroyed. It
    // stays empty unless a reply was stored.
    auto sonuc = std::make_shared<std::optional<FatSilSonucu>>();
    auto *p = new FatTopluSilPenceresi(oturum, sinir, std::move(satirlar), sonuc);
    co_await FatYazmaPenceresi::ac(baglam, p);
    co_return *sonuc;
}

} // namespace tarvix
