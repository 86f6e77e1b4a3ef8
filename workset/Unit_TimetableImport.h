#pragma once
// The public timetable imported as trains on the network. It is published as CZPTT XML:
// one CZPTTCISMessage a train path (its identifiers, its locations in order, the days it
// runs as one mark a day) and CZCanceledPTTMessage for days a path no longer runs, many
// of them in the files of a folder or a zip. Elements are matched by their local names,
// so that the namespaces and prefixes of a publication do not matter; what the import
// does not use is skipped. docs/formats.md describes what is read and how it is turned
// into trains.
#include "workset/Unit_WorkingSetFile.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

class TNetworkPoints;

// One PlannedTransportIdentifiers: ObjectType "PA" names the path, "TR" the train.
struct TTimetableIdentifier
{
  std::string ObjectType, Company, Core, Variant, TimetableYear;

  bool operator==(const TTimetableIdentifier&) const = default;
};

struct TTimetableTiming
{
  std::string Time;  // as published, "08:12:00.0000000+01:00"; empty where none
  int Offset = 0;    // days after the day of the calendar
};

struct TTimetableLocation
{
  std::string CountryCode;              // CountryCodeISO
  std::string PrimaryCode;              // LocationPrimaryCode: the station's number
  std::string Name;                     // PrimaryLocationName
  TTimetableTiming Arrival, Departure;  // TimingQualifierCode ALA and ALD
  bool IsStop = false;                  // TrainActivityType 0001: the train stops for passengers
  std::string TrainNumber, TrafficType, ResponsibleRU;
};

// One message: a path with its locations and calendar, or the cancellation of days of one.
struct TTimetableMessage
{
  std::string Source;  // the file it was read from, "ARCHIVE.zip/MEMBER" for a zip's
  bool IsCancellation = false;
  std::vector<TTimetableIdentifier> Identifiers = {};
  std::vector<TTimetableLocation> Locations = {};
  // PlannedCalendar: one '1' or '0' a day from the start to the end; an unset start when
  // the message has none.
  std::string Bitmap = {};
  std::chrono::year_month_day Start = {}, End = {};

  // The identifier of ObjectType PA, or none.
  const TTimetableIdentifier* PathIdentifier() const;
};

// Appends the messages of one XML text. Throws EConvertError naming paSource and the line
// for a text that is no well-formed XML.
void ReadTimetableText(const std::string& paText, const std::string& paSource,
                       std::vector<TTimetableMessage>& paMessages);

// Calls paRead with the name and the text of every XML file of paPath: the file itself,
// each *.xml and *.zip of a folder and of the folders in it in the order of their names,
// and each *.xml member of a zip in the archive's order. Throws EInOutError for a file or
// member that cannot be read.
void ForEachTimetableText(const std::string& paPath,
                          const std::function<void(const std::string& paSource, const std::string& paText)>& paRead);

// The masses the file does not give, in tonnes.
struct TTimetableMasses
{
  std::int32_t Passenger = 300;
  std::int32_t Freight = 1000;
};

struct TTimetableImport
{
  // The paths laid as shortest routes through their locations, each location a point of
  // the route and a stop where the train stops for passengers.
  std::vector<TStoredTrainOnNet> Trains;
  // What was left out and why, one line each: locations abroad or unknown to the network
  // (the path is imported without them), paths that cannot be laid, cancellations of no
  // path read.
  std::vector<std::string> Problems;
  // The paths read, imported or not.
  std::size_t Paths = 0;
};

// The trains of the messages on the network; the cancellations take their days out of
// the calendars of the paths they name.
TTimetableImport ImportTimetable(const std::vector<TTimetableMessage>& paMessages, const TNetworkPoints& paPoints,
                                 const TTimetableMasses& paMasses);
// The messages of every XML file of paPath, as ForEachTimetableText finds them, imported: a
// file that is no well-formed XML is a problem of its own, and the other files are imported
// all the same. Throws EInOutError as ForEachTimetableText does, and ECancelled soon after
// paStop is requested.
TTimetableImport ImportTimetableFiles(const std::string& paPath, const TNetworkPoints& paPoints,
                                      const TTimetableMasses& paMasses, std::stop_token paStop = {});
