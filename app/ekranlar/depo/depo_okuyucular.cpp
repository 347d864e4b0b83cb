#include "app/ekranlar/depo/depo_okuyucular.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace depo_oku {

qint64 i(const Json &v) {
    return azI(v);
}

double d(const Json &v) {
    return azD(v);
}

QString s(const Json &v) {
    return azS(v);
}

QList<Json> l(const Json &v) {
    QList<Json> liste;
    if (!v.is_array())
        return liste;
    for (const Json &oge : v)
        if (oge.is_object())
            liste.append(oge);
    return liste;
}

Json m(const Json &v) {
    return azM(v);
}

std::optional<double> dn(const Json &v) {
    if (v.is_null() || (v.is_string() && azS(v).trimmed().isEmpty()))
        return std::nullopt;
    return azD(v);
}

std::optional<double> dnBos(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return azD(v);
}

std::optional<qint64> in(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return azI(v);
}

QStringList metinler(const Json &v) {
    QStringList liste;
    if (!v.is_array())
        return liste;
    for (const Json &oge : v)
        if (QString metin = azS(oge); !metin.isEmpty())
            liste.append(std::move(metin));
    return liste;
}

bool bayrak(const Json &v) {
    return v.is_boolean() && v.get<bool>();
}

} // namespace depo_oku

QString tarihKisa(const std::optional<QDateTime> &tarih) {
    if (!tarih || !tarih->isValid())
        return QStringLiteral("—");
    return tarih->toString(QStringLiteral("dd.MM HH:mm"));
}

QString sayiTr(double sayi, int ondalik) {
    ondalik = std::clamp(ondalik, 0, 12);
    const double mutlak = std::abs(sayi);
    const double olcek = std::pow(10.0, ondalik);
    // Rounding is done on the scaled value so that an exact half goes up, as people expect.
    const double yuvarlak = std::floor(mutlak * olcek + 0.5);
    QString rakamlar = QString::number(yuvarlak, 'f', 0);
    if (rakamlar.size() <= ondalik)
        rakamlar = QString(ondalik - rakamlar.size() + 1, u'0') + rakamlar;
    const QString tam = rakamlar.left(rakamlar.size() - ondalik);
    const QString kesir = rakamlar.right(ondalik);
    QString gruplu;
    for (qsizetype k = 0; k < tam.size(); ++k) {
        if (k > 0 && (tam.size() - k) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[k];
    }
    if (ondalik > 0)
        gruplu += u',' + kesir;
    return sayi < 0 ? u'-' + gruplu : gruplu;
}

QString depoHataMetni(std::exception_ptr hata) {
    return ApiException::mesajOf(hata);
}

QString depoMiktarMetni(double miktar) {
    return azS(Json(miktar));
}

QString depoIslemIdUret() {
    return modulIslemIdUret();
}

} // namespace tarvix
