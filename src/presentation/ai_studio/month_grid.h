#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The month a date picker shows: its grid (weeks start on Monday: blank cells for the first
// day's weekday, then one cell per day), which days can be chosen (from firstDay to lastDay)
// and the month's title. Days travel as their "yyyy-MM-dd" key: a JavaScript Date would carry
// a time zone.
class MonthGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate firstDay READ firstDay WRITE setFirstDay NOTIFY changed)
    Q_PROPERTY(QDate lastDay READ lastDay WRITE setLastDay NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    // The month and year in the interface language ("March 2027").
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // {day: 0} for a blank, else {day, date, key, selectable}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)

public:
    using QObject::QObject;

    QDate firstDay() const { return firstDay_; }
    void setFirstDay(const QDate &day);
    QDate lastDay() const { return lastDay_; }
    void setLastDay(const QDate &day);
    int year() const { return year_; }
    int month() const { return month_; }
    QString title() const;
    QVariantList cells() const { return cellsOf(year_, month_, firstDay_, lastDay_); }

    // One month's cells with days from `first` to `last` selectable; none for a month that
    // does not exist.
    static QVariantList cellsOf(int year, int month, const QDate &first, const QDate &last);
    // A day's key; "" for an invalid day.
    static QString keyOf(const QDate &day);

    // Shows the month of that day (a key that names no day changes nothing).
    Q_INVOKABLE void showMonthOf(const QString &dayKey);
    // Shows the month `months` before (negative) or after this one.
    Q_INVOKABLE void shift(int months);

signals:
    void changed();

private:
    QDate firstDay_;
    QDate lastDay_;
    int year_ = 2000;
    int month_ = 1;
};

} // namespace orvane
