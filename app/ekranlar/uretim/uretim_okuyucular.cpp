/*
 * Turns loosely typed JSON values into plain C++ values, and numbers and state codes into the
 * texts shown on screen. The scalar readers test the JSON type first and fall back to parsing the
 * trimmed text, so a number sent as a string reads like a number. The order states live in one
 * list whose positions also select their labels.
 */
#include "app/ekranlar/uretim/uretim_okuyucular.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tarvix {

QString urS(const Json &v) {
    return crS(v);
}

qint64 urI(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return 0;
        // Converting a double outside the integer's range is undefined, so it is refused first.
        // The upper limit turns into 2^63 as a double, one more than fits, hence the test with "or
        // equal".
        if (d >= double(std::numeric_limits<qint64>::max()) ||
            d <= double(std::numeric_limits<qint64>::min()))
            return 0;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        return qint64(d);
    }
    if (!v.is_string())
        return 0;
    // The text has to be a whole integer: "12.5" gives 0, although the number 12.5 gives 12.
    bool tamam = false;
    const qint64 n = urS(v).toLongLong(&tamam);
    return tamam ? n : 0;
}

double urD(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? d : 0;
    }
    if (!v.is_string())
        return 0;
    bool tamam = false;
    const double d = urS(v).toDouble(&tamam);
    return tamam && std::isfinite(d) ? d : 0;
}

// Anything but an exact 1 is false, so the number 2 and the text "true" are both false.
bool urB(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1;
    return v.is_string() && urS(v) == u"1";
}

Json urM(const Json &v) {
    return v.is_object() ? v : Json::object();
}

QList<Json> urL(const Json &v) {
    return crL(v);
}

// Keeps "not known" apart from zero, which urD() cannot do.
std::optional<double> urSayiVeyaYok(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    const QString t = urS(v);
    if (t.isEmpty())
        return std::nullopt;
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    return tamam && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

QString urSayi(double x, int enFazla) {
    if (!std::isfinite(x))
        x = 0;
    // With four decimals 2.5 goes from "2.5000" over "2.5" to "2,5".
    QString t = QString::number(x, 'f', qMax(0, enFazla));
    // Without this test a whole number printed with no decimals would lose its own zeros, 100
    // becoming "1".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
    if (t == u"-0")
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

QString urTl(double x) {
    return crPara(x);
}

QString urReceteDurumEtiketi(const QString &durum) {
    if (durum == u"draft")
        return QStringLiteral("Taslak");
    if (durum == u"active")
        return QStringLiteral("Aktif");
    if (durum == u"passive")
        return QStringLiteral("Pasif");
    return durum;
}

// urEmirDurumEtiketi() pairs its labels with this list by position, so a state added or moved here
// needs the same change there.
const QList<QString> &urEmirDurumlari() {
    static const QList<QString> d{
        QStringLiteral("draft"),    QStringLiteral("planned"),         QStringLiteral("material_waiting"),
        QStringLiteral("ready"),    QStringLiteral("released"),        QStringLiteral("in_progress"),
        QStringLiteral("paused"),   QStringLiteral("quality_control"), QStringLiteral("completed"),
        QStringLiteral("cancelled")};
    return d;
}

QString urEmirDurumEtiketi(const QString &durum) {
    static const QList<QString> etiketler{QStringLiteral("Taslak"),
                                          QStringLiteral("Planlandı"),
                                          QStringLiteral("Malzeme bekliyor"),
                                          QStringLiteral("Hazır"),
                                          QStringLiteral("Serbest bırakıldı"),
                                          QStringLiteral("Üretimde"),
                                          QStringLiteral("Duraklatıldı"),
                                          QStringLiteral("Kalite kontrol"),
                                          QStringLiteral("Tamamlandı"),
                                          QStringLiteral("İptal")};
    const qsizetype i = urEmirDurumlari().indexOf(durum);
    return i < 0 ? durum : etiketler.at(i);
}

const QMap<int, QString> &urVarsayilanOncelikler() {
    static const QMap<int, QString> m{{1, QStringLiteral("Düşük")},
                                      {2, QStringLiteral("Normal")},
                                      {3, QStringLiteral("Yüksek")},
                                      {4, QStringLiteral("Acil")}};
    return m;
}

} // namespace tarvix
