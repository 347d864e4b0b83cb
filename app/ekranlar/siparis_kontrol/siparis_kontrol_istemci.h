#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal.h"
#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The one client of the order-check station's "/siparis-kontrol/" paths, over the module
// transport. Every failure is thrown as SkHata. The back-on-shelf mark is the only write; it goes
// under "X-Istek-Kimligi" and is never sent again here: an open outcome (belirsiz) sends the user
// to the late-cancellation list, and the server answers a repeat with "tekrar".
class SiparisKontrolIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit SiparisKontrolIstemci(Kapsayici &kapsayici);
    explicit SiparisKontrolIstemci(HttpClient &client);

    // The order a scanned code names; istekNo (the station's scan number) goes when not empty.
    QCoro::Task<SkSonuc> ara(QString barkod, QString istekNo);
    QCoro::Task<SkIptalSayfasi> iptaller(SkIptalSorgusu sorgu);
    // kimlik: the write's request id (a new one when empty), kept by the caller to send the same
    // mark again after an open outcome.
    QCoro::Task<SkRafaDonduSonucu> rafaDondu(QString pazaryeri, QString siparisNo, QString not_ = {},
                                             QString kimlik = {});

    static Json araGovdesi(const QString &barkod, const QString &istekNo);
    static Json rafaDonduGovdesi(const QString &pazaryeri, const QString &siparisNo, const QString &not_);

private:
    ModulAktarim aktarim_;
};

} // namespace tarvix
