#include "app/ekranlar/pazaryeri/pzm_zpl.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/fis/ham_yazici.h"

#include <array>

namespace tarvix {

namespace {

const QString kBicimDegil = QStringLiteral("Sunucudan gelen etiket ZPL biçiminde değil; basılmadı.");
const QString kBozuk = QStringLiteral("Etiket verisi bozuk; basılmadı.");

// Commands that change the command characters, or store or change the printer's configuration,
// network, memory or passwords: a label from the server never needs them, and one that held them
// could leave the printer changed for every later job. Matched on the upper-cased bytes.
constexpr std::array<const char *, 20> kYasakKomutlar{"^CC", "~CC", "^CT", "~CT", "^CD", "~CD", "^JU",
                                                      "~JR", "^N",  "^KP", "^KN", "^SC", "^ST", "^ID",
                                                      "^DF", "^IS", "~DG", "~DY", "~DB", "~WC"};

// One label as the printer would read it: exactly one format, nothing reconfiguring.
bool tekBicimVeZararsiz(const QString &etiket) {
    const QByteArray buyuk = etiket.toUtf8().toUpper(); // ASCII only: no Turkish case folding
    if (buyuk.count("^XA") != 1 || buyuk.count("^XZ") != 1)
        return false;
    for (const char *komut : kYasakKomutlar)
        if (buyuk.contains(komut))
            return false;
    return true;
}

// The receipt wording of the printing layer for a job that did not wholly reach the queue.
QString eksikGonderimMetni(const QString &ad) {
    return QStringLiteral("Fiş yazıcıya gönderilemedi (%1).").arg(ad);
}

struct ZplSaglayici {
    PzmZplYazici yazici;
};

} // namespace

QCoro::Task<> pzmHamYazdirWindows(QString yazici, QByteArray bytes, QString belgeAdi) {
    const QString ad = yazici.trimmed();
    try {
        co_await HamYazici::gonder(ad, std::move(bytes), std::move(belgeAdi));
    } catch (const YaziciHatasi &h) {
        // A label cut short is named as a label, not as a receipt.
        if (h.mesaj() == eksikGonderimMetni(ad))
            throw PzmZplHatasi(QStringLiteral("Etiket yazıcıya tam gönderilemedi (%1).").arg(ad));
        throw PzmZplHatasi(h.mesaj());
    }
}

PzmZplYazici::PzmZplYazici(HamYazdir ham, Listele listele, DurumSor durum)
    : ham_(ham ? std::move(ham) : HamYazdir(&pzmHamYazdirWindows)),
      listele_(listele ? std::move(listele) : Listele(&WindowsYazici::yazicilar)),
      durum_(durum ? std::move(durum) : DurumSor(&WindowsYazici::durumSorunu)) {}

QByteArray PzmZplYazici::hazirla(const QString &yazici, const QList<QString> &etiketler) {
    const QString ad = yazici.trimmed();
    if (ad.isEmpty())
        throw PzmZplHatasi(QStringLiteral("ZPL yazıcısı seçilmedi."));
    if (ad.size() > kAzamiAd || ad.contains(QChar(0)))
        throw PzmZplHatasi(QStringLiteral("Yazıcı adı geçersiz."));
    QList<QString> kalan;
    for (const QString &e : etiketler)
        if (QString t = e.trimmed(); !t.isEmpty())
            kalan.append(std::move(t));
    if (kalan.isEmpty())
        throw PzmZplHatasi(QStringLiteral("Basılacak etiket yok."));
    for (const QString &e : kalan) {
        if (!e.startsWith(u"^XA") || !e.endsWith(u"^XZ"))
            throw PzmZplHatasi(kBicimDegil);
        if (e.contains(QChar(0)) || !tekBicimVeZararsiz(e))
            throw PzmZplHatasi(kBozuk);
    }
    QByteArray bytes = kalan.join(QChar(u'\n')).toUtf8();
    if (bytes.size() > kAzamiBayt)
        throw PzmZplHatasi(QStringLiteral("Etiket verisi çok büyük; basılmadı."));
    return bytes;
}

QCoro::Task<> PzmZplYazici::yazdir(QString yazici, QList<QString> etiketler, QString belgeAdi) const {
    QByteArray bytes = hazirla(yazici, etiketler);
    const QString ad = yazici.trimmed();
    // Copies: the object may be replaced while the job runs.
    const DurumSor durum = durum_;
    const HamYazdir ham = ham_;
    std::optional<QString> sorun;
    try {
        sorun = co_await durum(ad);
    } catch (...) {
        // A check that could not run does not stop the job; the job reports its own failure.
        sorun.reset();
    }
    if (sorun)
        throw PzmZplHatasi(*sorun);
    try {
        co_await ham(ad, std::move(bytes), std::move(belgeAdi));
    } catch (const PzmZplHatasi &) {
        throw;
    } catch (const std::exception &e) {
        throw PzmZplHatasi(QStringLiteral("Etiket yazıcıya gönderilemedi: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        throw PzmZplHatasi(QStringLiteral("Etiket yazıcıya gönderilemedi: bilinmeyen hata"));
    }
}

QCoro::Task<> PzmZplYazici::testBas(QString yazici) const {
    QList<QString> etiketler{QString::fromLatin1(kPzmZplTestEtiketi)};
    co_await yazdir(std::move(yazici), std::move(etiketler), QStringLiteral("Tarvix ZPL test"));
}

QList<YaziciBilgisi> PzmZplYazici::yazicilar() const {
    try {
        return listele_();
    } catch (...) {
        return {};
    }
}

PzmZplYazici &pzmZplYaziciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<ZplSaglayici>().yazici;
}

} // namespace tarvix
