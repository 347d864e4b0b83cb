#include "app/ekranlar/siparis_kontrol/sk_ses.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

constexpr SkSes kTumu[] = {SkSes::ok, SkSes::bilgi, SkSes::uyari, SkSes::hata};
const QString kKok = QStringLiteral("/siparis_kontrol/sesler");

QList<BellekSesleri::Ses> sesler() {
    QList<BellekSesleri::Ses> liste;
    for (SkSes s : kTumu)
        liste.append({SkSesCalar::kod(s), [s] {
                          return SkSesCalar::wav(s);
                      }});
    return liste;
}

} // namespace

// The callback holds this, so the object has to stay at its address while sesler_ is in use;
// olustur() hands it out by pointer.
SkSesCalar::SkSesCalar(SesCalar &calar, std::function<void(SkSes)> yedek)
    : yedek_(std::move(yedek)), sesler_(calar, kKok, sesler(), [this] {
          if (yedek_)
              yedek_(calinan_);
      }) {}

std::unique_ptr<SkSesCalar> SkSesCalar::olustur(Kapsayici &kapsayici) {
    BildirimSesi &bildirim = bildirimSesiProvider(kapsayici);
    // The fallback keeps a reference to bildirim, which must outlive the returned object.
    return std::make_unique<SkSesCalar>(bildirim.calar(),
                                        [&bildirim](SkSes ses) { bildirim.cal(yedekKodu(ses)); });
}

QList<SinusTonu> SkSesCalar::tonlar(SkSes ses) {
    switch (ses) {
    case SkSes::ok:
        return {{880, 120}};
    case SkSes::bilgi:
        return {{660, 110}, {0, 40}, {880, 110}};
    case SkSes::uyari:
        return {{300, 140}, {0, 70}, {300, 140}, {0, 70}, {300, 140}};
    case SkSes::hata:
        return {{180, 500}, {150, 500}};
    }
    return {};
}

// Pauses count too: uyari gives 140 + 70 + 140 + 70 + 140 = 560 ms.
int SkSesCalar::sureMs(SkSes ses) {
    int toplam = 0;
    for (const SinusTonu &t : tonlar(ses))
        toplam += t.ms;
    return toplam;
}

QByteArray SkSesCalar::wav(SkSes ses) {
    return sinusWav(tonlar(ses));
}

QString SkSesCalar::kod(SkSes ses) {
    switch (ses) {
    case SkSes::ok:
        return QStringLiteral("siparis_kontrol_ok");
    case SkSes::bilgi:
        return QStringLiteral("siparis_kontrol_bilgi");
    case SkSes::uyari:
        return QStringLiteral("siparis_kontrol_uyari");
    case SkSes::hata:
        return QStringLiteral("siparis_kontrol_hata");
    }
    return {};
}

QString SkSesCalar::dosya(SkSes ses) {
    return BellekSesleri::dosya(kKok, kod(ses));
}

QString SkSesCalar::yedekKodu(SkSes ses) {
    switch (ses) {
    case SkSes::ok:
        return QStringLiteral("kisa");
    case SkSes::bilgi:
        return QStringLiteral("damla");
    case SkSes::uyari:
        return QStringLiteral("mesaj");
    case SkSes::hata:
        return QStringLiteral("alarm");
    }
    return {};
}

bool SkSesCalar::cal(SkSes ses) {
    // Must come before the play call, or the fallback would sound for the previous request.
    calinan_ = ses;
    return sesler_.cal(kod(ses));
}

SkSesCalar &skSesCalarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<SkSesCalar>();
}

} // namespace tarvix
